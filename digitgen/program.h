// SPDX-License-Identifier: MIT
// digitgen's command line: the program's help and version, and the dispatch
// to the command that the first argument names (see commands.h).
#pragma once

#include <string>
#include <vector>

namespace digitgen {

// The program's help: its usage, each command with its summary, the grades
// and the exit status.
std::string ProgramHelp();

// Runs the command that the arguments (after the program's name) ask for.
// Results go to standard output, messages to standard error; gives the exit
// status (see messages.h).
[[nodiscard]] int RunProgram(const std::vector<std::string>& arguments);

}  // namespace digitgen
