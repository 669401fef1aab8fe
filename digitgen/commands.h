// SPDX-License-Identifier: MIT
// The commands of digitgen, one row each. The program's help, its dispatch
// and the bash completion (which reads the help) all come from this table,
// so a command is added in one place: a file of its own and a row here.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace digitgen {

struct Command {
    const char* name;     // the word on the command line
    const char* summary;  // one line in the program's help
    const char* help;     // the command's own help (COMMAND --help)
    // Runs the command on the arguments after its name; gives the exit status.
    int (*run)(const std::vector<std::string>& arguments);
};

// The rows, each from its command's own file.
Command MakeCommand();
Command GradeCommand();
Command ExplainCommand();
Command ConvertCommand();
Command SheetCommand();

// Every command, in the order the help lists them.
std::span<const Command> Commands();

}  // namespace digitgen
