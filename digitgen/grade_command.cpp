// SPDX-License-Identifier: MIT
// digitgen grade: the solutions, grade and dead ends of puzzle files.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// Assess stops counting solutions at 2, so any number above 1 prints as "many". A whole line
// reads, for example, "a.txt: empty 51, solutions 1, grade medium, needs hidden single (hidden
// single 4), moves 3, dead end none".
std::string AssessmentLine(const std::string& path, const Assessment& assessment) {
    std::string line =
        path + ": empty " + std::to_string(assessment.emptyCells) + ", solutions " +
        (assessment.solutions > 1 ? std::string("many") : std::to_string(assessment.solutions)) +
        ", grade " + GradeText(assessment) + ", dead end ";
    // Rows count from 1, so 0 is free to mean that no dead end was found.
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

// The puzzles of one source, graded and printed as they are read, so that a
// source of any size costs little memory. The first puzzle is held until a
// second shows that the lines need their line numbers; for a file, the
// puzzles wait until the games' reading has ended, since what the games load
// is graded in place of the first puzzle when they read it otherwise, and
// that wait is short (see ReadPuzzles).
class SourceGrade {
  public:
    SourceGrade(std::string name, bool againstGames, const TechniqueSet& techniques,
                ProblemList& problems, int& status)
        : name_(std::move(name)),
          againstGames_(againstGames),
          techniques_(techniques),
          problems_(problems),
          status_(status) {}

    void Take(const CollectedPuzzle& puzzle) {
        ++count_;
        if (againstGames_ && !compared_) {
            if (games_ == nullptr) {
                waiting_.push_back(puzzle);
                return;
            }
            CollectedPuzzle first = puzzle;
            CompareWithTheGames(&first);
            Release(first);
            return;
        }
        Release(puzzle);
    }

    // The games' reading has ended: games holds what they make of the file.
    void GamesRead(const GamesView& games) {
        games_ = &games;
        if (waiting_.empty()) {
            return;  // the first puzzle, if any, comes later
        }
        CompareWithTheGames(&waiting_.front());
        for (const CollectedPuzzle& puzzle : waiting_) {
            Release(puzzle);
        }
        waiting_.clear();
    }

    // The source was read whole. Gives false when output must stop.
    bool Finish() {
        if (againstGames_ && !compared_) {
            CollectedPuzzle asRead;
            if (CompareWithTheGames(nullptr, &asRead)) {
                Release(asRead);
            }
        }
        if (held_) {
            Grade(*held_, false);
            held_.reset();
        }
        if (againstGames_ && !games_->loaded && count_ > 0) {
            Error(name_ + ": the games cannot load this file; 'digitgen convert --out DIR " +
                  name_ + "' makes puzzle files of its puzzles");
        }
        if (againstGames_ && games_->loaded && count_ > 1) {
            Error(name_ + ": the games load only the first of its " + std::to_string(count_) +
                  " puzzles; 'digitgen convert --out DIR " + name_ + "' makes a file of each");
        }
        return !stopped_;
    }

  private:
    void Release(const CollectedPuzzle& puzzle) {
        if (!printedAny_ && !held_) {
            held_ = puzzle;
            return;
        }
        if (held_) {
            Grade(*held_, true);
            held_.reset();
        }
        Grade(puzzle, true);
    }

    void Grade(const CollectedPuzzle& puzzle, bool several) {
        printedAny_ = true;
        for (const GivenConflict& conflict : ConflictingGivens(puzzle.board)) {
            problems_.Add(At(name_, puzzle.rowLines[static_cast<std::size_t>(conflict.row2 - 1)]) +
                          ": " + ConflictText(conflict));
        }
        if (stopped_) {
            return;
        }
        const std::string label = several ? At(name_, puzzle.line) : name_;
        stopped_ = !WriteOut(AssessmentLine(label, Assess(puzzle.board, techniques_)), status_);
    }

    // Says what the games make of the file, next to what it holds: first is
    // the first puzzle read, if there is one, and becomes what the games load
    // when they read it otherwise. Without a first puzzle, gives true and
    // sets asRead when the games load a board of their own.
    bool CompareWithTheGames(CollectedPuzzle* first, CollectedPuzzle* asRead = nullptr) {
        compared_ = true;
        const GamesView& games = *games_;
        if (!games.loaded) {
            // A byte order mark is what an editor adds unasked, and the games
            // cannot read it: name it, since the line itself looks right.
            const bool mark = games.failureLine == 1 && games.head.starts_with("\xEF\xBB\xBF");
            problems_.Add(At(name_, games.failureLine) + ": " + games.failure +
                          (mark ? " (the file starts with a UTF-8 byte order mark, which the "
                                  "games cannot read: save it without one)"
                                : ""));
            status_ = ExitFailure;
            return false;
        }
        if (first != nullptr && first->board == games.board) {
            return false;
        }
        CollectedPuzzle loaded;  // where the games found its rows is not known
        loaded.board = games.board;
        if (first != nullptr) {
            std::array<std::string_view, 9> rowTexts{};
            for (std::size_t row = 0; row < 9; ++row) {
                rowTexts[row] = LineText(games.head, first->rowLines[row]);
            }
            for (const Misreading& misreading : Misreadings(first->board, games.board, rowTexts)) {
                problems_.Add(
                    At(name_, first->rowLines[static_cast<std::size_t>(misreading.row - 1)]) +
                    ": " + misreading.message);
            }
            status_ = ExitFailure;
            loaded.line = first->line;
            *first = loaded;
            return false;
        }
        *asRead = loaded;
        ++count_;
        return true;
    }

    std::string name_;
    bool againstGames_;
    TechniqueSet techniques_;
    ProblemList& problems_;
    int& status_;
    const GamesView* games_ = nullptr;
    bool compared_ = false;
    std::vector<CollectedPuzzle> waiting_;  // until the games' reading has ended
    std::optional<CollectedPuzzle> held_;   // the first, until a second comes
    bool printedAny_ = false;
    bool stopped_ = false;  // standard output can take nothing more
    std::int64_t count_ = 0;
};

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
        const bool file = operand != "-";
        GamesView games;
        SourceGrade grade(SourceName(operand), file, techniques, problems, status);
        const std::int64_t problemsBefore = problems.Count();
        if (!ReadPuzzles(
                operand, [&](const CollectedPuzzle& puzzle) { grade.Take(puzzle); }, problems,
                file ? &games : nullptr, [&] { grade.GamesRead(games); })) {
            status = ExitFailure;
            continue;
        }
        if (!grade.Finish()) {
            return status;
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
