// SPDX-License-Identifier: MIT
// Detached threads on POSIX systems: the C++ library's, over pthreads.
#include <thread>
#include <utility>

#include "detached_thread.h"

namespace digitwin {

void StartDetached(std::function<void()> work) {
    std::thread(std::move(work)).detach();
}

}  // namespace digitwin
