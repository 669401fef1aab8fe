// SPDX-License-Identifier: MIT
// The console game from its command line to its closing prompt.
//
// One run plays one puzzle: check the arguments, load the file, print the
// board, play the rounds, then "Press ENTER..." and
// wait. Every path ends with exit code 0; only output that cannot be
// written ends the program earlier, with status 1 (see main.cpp).
#pragma once

#include <span>
#include <string>

#include "console.h"

namespace digit {

// arguments: the command-line arguments after the program's name.
// Gives the exit code.
[[nodiscard]] int RunConsoleProgram(std::span<const std::string> arguments, Console& console);

}  // namespace digit
