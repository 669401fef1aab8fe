// SPDX-License-Identifier: MIT
// digitgen explain: a puzzle's solution path, step by step, in words.
#include "command_line.h"
#include "commands.h"
#include "explain.h"
#include "grading.h"
#include "messages.h"
#include "puzzle_loading.h"

namespace digitgen {

namespace {

const char* const Help =
    "Usage: digitgen explain FILE...\n"
    "Read each puzzle file as the games read it and print the way a student\n"
    "solves it with the ladder of techniques, for the teacher's answer key: a\n"
    "line for the file with its grade, then one numbered line a step, with the\n"
    "technique, the cells (row, column) and digits it concerns, and why. The\n"
    "games' auto-fill of single candidates runs after every step, as it does in\n"
    "play, and is a step of its own. Boxes are numbered 1 to 9 in reading order.\n"
    "A puzzle without exactly one solution has no path; it is reported on\n"
    "standard error.\n";

int Run(const std::vector<std::string>& arguments) {
    CommandLine options;
    if (auto problem = options.Parse(arguments, {}, {})) {
        return UsageError("explain: " + *problem);
    }
    if (options.Help()) {
        return WriteAll(Help);
    }
    if (options.Operands().empty()) {
        return UsageError("explain: no puzzle file given");
    }
    int status = ExitSuccess;
    bool first = true;
    for (const std::string& path : options.Operands()) {
        digit::Board board{};
        if (!LoadWithReport(path, board)) {
            status = ExitFailure;
            continue;
        }
        const Assessment assessment = Assess(board);
        if (!assessment.grade) {
            Error(path + ": no solution path, since the puzzle has " +
                  (assessment.solutions == 0 ? "no solution" : "more than one solution"));
            status = ExitFailure;
            continue;
        }
        std::string text = (first ? "" : "\n") + path + ": grade " + GradeText(assessment) + "\n";
        for (const std::string& line : ExplainLines(assessment)) {
            text += line + "\n";
        }
        first = false;
        if (!WriteOut(text, status)) {
            return status;
        }
    }
    return status;
}

}  // namespace

Command ExplainCommand() {
    return {"explain", "print a puzzle's solution path, step by step, in words", Help, Run};
}

}  // namespace digitgen
