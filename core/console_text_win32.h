// SPDX-License-Identifier: MIT
// UTF-8 text onto a Windows console. A console shows the bytes a program
// writes in its code page (437 or 866, say), so UTF-8 bytes of a Cyrillic
// name show as other letters; the console's wide output takes UTF-16
// characters and shows them whatever the code page.
#pragma once

#include <windows.h>

#include <string_view>

namespace digit::sys {

// Writes text, UTF-8 (an invalid sequence shows as U+FFFD), to console, a
// console's output handle, with WriteConsoleW. False when the console takes
// it not, or not all.
[[nodiscard]] bool WriteConsoleText(HANDLE console, std::string_view text);

}  // namespace digit::sys
