// SPDX-License-Identifier: MIT
// digitgen grade: the solutions, grade and dead ends of puzzle files.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "commands.h"
#include "file_checks.h"
#include "grading.h"
#include "messages.h"
#include "puzzle_sources.h"
#include "technique_option.h"

namespace digitgen {

namespace {

const char* const Help =
    "Usage: digitgen grade [--techniques LIST] FILE...\n"
    "Read every puzzle of the files, or of standard input (-), in the forms that\n"
    "digitgen convert reads, and print a line for each: its file (and line, in\n"
    "a file of several), its empty cells, its number of solutions (0, 1 or\n"
    "many), its grade (none without exactly one solution) and the first cell\n"
    "that is a dead end from the start. With the grade come the hardest\n"
    "technique the puzzle needs, with the steps of each technique a student\n"
    "takes (see digitgen explain); the techniques a student must use, where that\n"
    "one alone is not enough or not needed (\"must use hidden single and naked\n"
    "pair\": the smallest set of the ladder that solves it, found by trying\n"
    "them); and the fewest moves the player must find in the games beyond their\n"
    "auto-fill, each a hidden single, or the ladder's next placement where there\n"
    "is none: \"at most N\" when the search for the fewest stopped at its bound.\n"
    "\n"
    "A file is read as the games read it, and grade says what a teacher must\n"
    "fix, each with its line: a file the games cannot load, a line they read\n"
    "otherwise than it is written (400000805 is one number to them, not nine\n"
    "cells), givens that repeat a digit in a row, column or box, and lines that\n"
    "are no puzzle. The games load only the first puzzle of a file.\n"
    "\n"
    "  --techniques LIST  the techniques the class knows, such as\n"
    "                singles,hidden-single,x-wing (the names of make --needs):\n"
    "                the path, the techniques a student must use and the moves\n"
    "                with those alone, the games' auto-fill after each step; a\n"
    "                puzzle they do not solve is \"not solved with\" them\n";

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

std::string At(const std::string& name, LineNumber line) {
    return line > 0 ? name + ":" + std::to_string(line) : name;
}

// Says what the games make of a file, next to what it holds, and puts the
// puzzle that the games load first among the puzzles to grade. Gives false
// when a teacher must fix the file.
bool CompareWithTheGames(const std::string& name, const GamesView& games,
                         std::vector<CollectedPuzzle>& puzzles, ProblemList& problems) {
    if (!games.loaded) {
        // A byte order mark is what an editor adds unasked, and the games
        // cannot read it: name it, since the line itself looks right.
        const bool mark = games.failureLine == 1 && games.head.starts_with("\xEF\xBB\xBF");
        problems.Add(At(name, games.failureLine) + ": " + games.failure +
                     (mark ? " (the file starts with a UTF-8 byte order mark, which the games "
                             "cannot read: save it without one)"
                           : ""));
        if (!puzzles.empty()) {
            Error(name + ": the games cannot load this file; 'digitgen convert --out DIR " + name +
                  "' makes puzzle files of its puzzles");
        }
        return false;
    }
    bool fit = true;
    if (puzzles.empty() || puzzles.front().board != games.board) {
        if (!puzzles.empty()) {
            const CollectedPuzzle& written = puzzles.front();
            std::array<std::string_view, 9> rowTexts{};
            for (std::size_t row = 0; row < 9; ++row) {
                rowTexts[row] = LineText(games.head, written.rowLines[row]);
            }
            for (const Misreading& misreading : Misreadings(written.board, games.board, rowTexts)) {
                problems.Add(
                    At(name, written.rowLines[static_cast<std::size_t>(misreading.row - 1)]) +
                    ": " + misreading.message);
            }
            fit = false;
        }
        CollectedPuzzle asRead;  // where the games found its rows is not known
        asRead.board = games.board;
        asRead.line = puzzles.empty() ? 0 : puzzles.front().line;
        if (puzzles.empty()) {
            puzzles.push_back(asRead);
        } else {
            puzzles.front() = asRead;
        }
    }
    if (puzzles.size() > 1) {
        Error(name + ": the games load only the first of its " + std::to_string(puzzles.size()) +
              " puzzles; 'digitgen convert --out DIR " + name + "' makes a file of each");
    }
    return fit;
}

int Run(const std::vector<std::string>& arguments) {
    CommandLine options;
    if (auto problem = options.Parse(arguments, {"--techniques"}, {})) {
        return UsageError("grade: " + *problem);
    }
    if (options.Help()) {
        return WriteAll(Help);
    }
    TechniqueSet techniques = AllTechniques;
    if (auto problem = ReadTechniques(options, "grade", techniques)) {
        return UsageError(*problem);
    }
    if (options.Operands().empty()) {
        return UsageError("grade: no puzzle file given");
    }
    int status = ExitSuccess;
    ProblemList problems;
    for (const std::string& operand : options.Operands()) {
        const std::string name = SourceName(operand);
        std::vector<CollectedPuzzle> puzzles;
        GamesView games;
        const std::int64_t problemsBefore = problems.Count();
        if (!ReadPuzzles(
                operand, [&](const CollectedPuzzle& puzzle) { puzzles.push_back(puzzle); },
                problems, operand == "-" ? nullptr : &games)) {
            status = ExitFailure;
            continue;
        }
        if (operand != "-" && !CompareWithTheGames(name, games, puzzles, problems)) {
            status = ExitFailure;
        }
        for (const CollectedPuzzle& puzzle : puzzles) {
            for (const GivenConflict& conflict : ConflictingGivens(puzzle.board)) {
                problems.Add(
                    At(name, puzzle.rowLines[static_cast<std::size_t>(conflict.row2 - 1)]) + ": " +
                    ConflictText(conflict));
            }
            const std::string label = puzzles.size() > 1 ? At(name, puzzle.line) : name;
            if (!WriteOut(AssessmentLine(label, Assess(puzzle.board, techniques)), status)) {
                return status;
            }
        }
        if (problems.Count() > problemsBefore) {
            status = ExitFailure;
        }
    }
    problems.Finish();
    return status;
}

}  // namespace

Command GradeCommand() {
    return {"grade", "tell the solutions, grade and dead ends of every puzzle of files", Help, Run};
}

}  // namespace digitgen
