// SPDX-License-Identifier: MIT
// digitgen's command line: the commands make, grade, convert and sheet, with
// their options, messages and exit codes.
#pragma once

#include <string>
#include <vector>

namespace digitgen {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;  // a file could not be read or written
inline constexpr int ExitUsage = 2;    // the command line is wrong

// Runs the command that the arguments (after the program's name) ask for.
// Results go to standard output, messages to standard error.
int RunProgram(const std::vector<std::string>& arguments);

}  // namespace digitgen
