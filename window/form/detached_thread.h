// SPDX-License-Identifier: MIT
// A thread for work that nobody waits to join: it ends on its own when the
// work returns, and the program may end before it does.
#pragma once

#include <functional>

namespace digitwin {

// Runs work on a new thread of its own. Throws std::system_error when no
// thread can be started, as std::thread does.
void StartDetached(std::function<void()> work);

}  // namespace digitwin
