// SPDX-License-Identifier: MIT
// Detached threads on Windows: the system's own, whose handle is closed at
// once. The C++ library's threads are winpthreads' here, and a detached one
// that ends at once stalls now and then, under Wine at least: a thread
// started after it does not run its work for seconds, or the program
// crashes inside winpthreads' records of its threads. A load then never
// ended for the waiting window.
#include <windows.h>

#include <memory>
#include <system_error>
#include <utility>

#include "detached_thread.h"

namespace digitwin {

namespace {

DWORD WINAPI RunWork(void* context) noexcept {
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(context));
    (*work)();
    return 0;
}

}  // namespace

void StartDetached(std::function<void()> work) {
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    HANDLE thread = CreateThread(nullptr, 0, RunWork, owned.get(), 0, nullptr);
    if (thread == nullptr) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "CreateThread");
    }
    static_cast<void>(owned.release());  // RunWork owns it now
    CloseHandle(thread);
}

}  // namespace digitwin
