// SPDX-License-Identifier: MIT
#include "program.h"

#include <algorithm>

#include "commands.h"
#include "messages.h"

#ifndef DIGIT_VERSION
// Maps the first argument to an action: the help, the version, or a command looked up by name in
// Commands(). The help text is built from the same list as the dispatch, so a command added there
// appears in both. The exit status is whatever the chosen branch returns, from UsageError,
// WriteAll or the command itself.
#define DIGIT_VERSION "unknown"
#endif

namespace digitgen {

namespace {

// Counted from the start of the name, without the two blanks that ProgramHelp puts before it.
constexpr std::size_t CommandColumn = 10;  // where the summaries start, after the names

const char* const HelpStart =
    "Usage: digitgen COMMAND [OPTION]... [FILE]...\n"
    "Make, grade, convert and print Sudoku puzzles for the digit games.\n"
    "\n"
    "Commands:\n";

const char* const HelpEnd =
    "\n"
    "Grades, by the techniques a student needs, the games' auto-fill of single\n"
    "candidates run after each step as in play:\n"
    "  easy      the auto-fill solves it alone, so the games win it by\n"
    "            themselves: a puzzle for paper\n"
    "  medium    it also needs hidden singles (a digit with one free cell left\n"
    "            in a row, column or box)\n"
    "  hard      it needs a technique beyond them: locked candidates, naked or\n"
    "            hidden pairs and triples, X-wing, swordfish, XY-wing, XYZ-wing,\n"
    "            W-wing, simple colouring, X-chain or the unique rectangle; or\n"
    "            trial and error, which make --grade hard only gives with\n"
    "            --allow-guessing\n"
    "\n"
    "  -h, --help     show this help, or with a command that command's help\n"
    "      --version  show the version\n"
    "\n"
    "Exit status: 0 on success; 1 when a file could not be read or written, a\n"
    "line could not be read as a puzzle, or grade found something to fix; 2 when\n"
    "the command line is wrong. A reader that stops reading early (as head does)\n"
    "ends the command quietly.\n";

}  // namespace

std::string ProgramHelp() {
    std::string help = HelpStart;
    for (const Command& command : Commands()) {
        std::string name = command.name;
        // A name of ten or more characters still gets one blank before its summary: twelve
        // characters are padded to 13, five to 10.
        name.resize(std::max(CommandColumn, name.size() + 1), ' ');
        help += "  " + name + command.summary + "\n";
    }
    return help + HelpEnd;
}

int RunProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        // Checked first, since front() on an empty vector is undefined.
        return UsageError("no command given");
    }
    const std::string& word = arguments.front();
    // These words are compared before the commands, so a command of the same name would never be
    // reached.
    if (word == "-h" || word == "--help" || word == "help") {
        return WriteAll(ProgramHelp());
    }
    if (word == "--version") {
        // The literals are joined at compile time, so DIGIT_VERSION must be defined as a quoted
        // string.
        return WriteAll("digitgen (digit) " DIGIT_VERSION "\n");
    }
    for (const Command& command : Commands()) {
        if (word == command.name) {
            // The command gets only what follows its name, so its own -h reaches it here.
            return command.run(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
        }
    }
    return UsageError("unknown command '" + word + "'");
}

}  // namespace digitgen
