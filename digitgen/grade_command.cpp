// SPDX-License-Identifier: MIT
// digitgen grade: the solutions, grade and dead ends of puzzle files.
#include "command_line.h"
#include "commands.h"
#include "grading.h"
#include "messages.h"
#include "puzzle_loading.h"

namespace digitgen {

namespace {

const char* const Help =
    "Usage: digitgen grade FILE...\n"
    "Read each puzzle file as the games read it and print a line for it: the\n"
    "file, its empty cells, its number of solutions (0, 1 or many), its grade\n"
    "(with the hidden-single moves of a medium puzzle; none without exactly\n"
    "one solution) and the first cell that is a dead end from the start.\n";

std::string AssessmentLine(const std::string& path, const Assessment& assessment) {
    std::string line =
        path + ": empty " + std::to_string(assessment.emptyCells) + ", solutions " +
        (assessment.solutions > 1 ? std::string("many") : std::to_string(assessment.solutions)) +
        ", grade " + GradeText(assessment) + ", dead end ";
    if (assessment.deadEndRow == 0) {
        line += "none";
    } else {
        line += "at (" + std::to_string(assessment.deadEndRow) + ", " +
                std::to_string(assessment.deadEndColumn) + ")";
    }
    return line + "\n";
}

int Run(const std::vector<std::string>& arguments) {
    CommandLine options;
    if (auto problem = options.Parse(arguments, {}, {})) {
        return UsageError("grade: " + *problem);
    }
    if (options.Help()) {
        return WriteAll(Help);
    }
    if (options.Operands().empty()) {
        return UsageError("grade: no puzzle file given");
    }
    int status = ExitSuccess;
    for (const std::string& path : options.Operands()) {
        digit::Board board{};
        if (!LoadWithReport(path, board)) {
            status = ExitFailure;
            continue;
        }
        if (!WriteOut(AssessmentLine(path, Assess(board)), status)) {
            return status;
        }
    }
    return status;
}

}  // namespace

Command GradeCommand() {
    return {"grade", "tell the solutions, grade and dead ends of puzzle files", Help, Run};
}

}  // namespace digitgen
