// SPDX-License-Identifier: MIT
// digitgen convert: the puzzles of collections to puzzle files, and back.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "commands.h"
#include "messages.h"
#include "output_files.h"
#include "puzzle_sources.h"
#include "puzzle_text.h"

namespace digitgen {

namespace {

// Converts puzzles between their text forms, in one of two directions that Run picks from the
// options. With --to-line, RunToLine writes each source's puzzles as they are read; otherwise Run
// gathers every board first and then writes numbered files or one stream. Wrong input lines and
// unreadable sources go into the exit status but don't keep the other puzzles from being
// converted, while a failed write ends the command at once.
const char* const Help =
    "Usage: digitgen convert [--out DIR [--force]] [FILE]...\n"
    "       digitgen convert --to-line FILE...\n"
    "Read the puzzles of collections from the files or standard input (no FILE,\n"
    "or -) and write them as puzzle files: to standard output, a blank line\n"
    "between them, or as puzzle-01.txt, puzzle-02.txt, ... into DIR. A puzzle's\n"
    "name follows the ninth number of its first row, where the games read past it.\n"
    "\n"
    "The forms read, in any mix:\n"
    "  one-line puzzles  81 cells on a line, then optionally a blank and a name\n"
    "  grids             nine lines of nine cells, with or without blanks, '|'\n"
    "                    between the boxes and rule lines of '-', '+' or '='\n"
    "                    between the bands; the games' own files too\n"
    "A cell is 1 to 9 for a given, or one of . 0 - * x for an empty cell. Lines\n"
    "that start with '#' are comments, blank lines separate puzzles, and a UTF-8\n"
    "byte order mark is skipped. Any other line is reported as FILE:LINE: with\n"
    "what is wrong (the first 50, then how many more) and the rest converted.\n"
    "\n"
    "  --to-line     the other way: every puzzle of the files (- for standard\n"
    "                input), in the same forms, to one line each on standard\n"
    "                output, '.' for an empty cell\n"
    "  --out DIR     write numbered puzzle files into DIR (made when missing)\n"
    "  --force       replace files that already exist in DIR\n";

int RunToLine(const std::vector<std::string>& sources) {
    int status = ExitSuccess;
    ProblemList problems;
    std::string lines;  // written in pieces, so that a large collection costs little memory
    // Carries a failed write out of the callback, which returns nothing and so has no way to end
    // the reading. Once it is false, no further write is tried.
    bool writable = true;
    for (const std::string& source : sources) {
        const bool readable = ReadPuzzles(
            source,
            [&](const CollectedPuzzle& puzzle) {
                lines += OneLineText(puzzle.board) + "\n";
                if (lines.size() >= 64 * 1024 && writable) {
                    writable = WriteOut(lines, status);
                    lines.clear();
                }
            },
            problems);
        if (!readable) {
            status = ExitFailure;
        }
        // Writes what is left below the 64 KiB piece size, also after a source that failed, so
        // that the puzzles read before the failure still come out. The test of writable comes
        // first, so a write that failed in the callback is not followed by another.
        if (!writable || !WriteOut(lines, status)) {
            return status;
        }
        lines.clear();
    }
    problems.Finish();
    // A noted problem gives failure even when every source was readable and every write succeeded.
    return problems.Count() > 0 ? ExitFailure : status;
}

int Run(const std::vector<std::string>& arguments) {
    CommandLine options;
    if (auto problem = options.Parse(arguments, {"--out"}, {"--to-line", "--force"})) {
        return UsageError("convert: " + *problem);
    }
    if (options.Help()) {
        return WriteAll(Help);
    }
    const std::optional<std::string> folder = options.Value("--out");
    if (options.Has("--to-line")) {
        if (folder || options.Has("--force")) {
            return UsageError("convert: --to-line writes to standard output only");
        }
        // Standard input has to be asked for with "-" here, unlike in the other direction, where
        // an empty list of operands stands for it.
        if (options.Operands().empty()) {
            return UsageError("convert: --to-line needs puzzle files");
        }
        return RunToLine(options.Operands());
    }
    if (options.Has("--force") && !folder) {
        return UsageError("convert: --force only goes with --out");
    }

    std::vector<std::string> sources = options.Operands();
    if (sources.empty()) {
        sources.emplace_back("-");
    }
    // All boards are held until the last source is read, because NumberedFiles is given their
    // total before the first file is written.
    std::vector<std::pair<digit::Board, std::string>> boards;  // with the names they carried
    ProblemList problems;
    bool unreadable = false;
    for (const std::string& source : sources) {
        // The |= evaluates its right side every time, so each source is read even after an earlier
        // one failed. Rewriting it as a short-circuiting || with the flag first would skip the
        // rest.
        unreadable |= !ReadPuzzles(
            source,
            [&](const CollectedPuzzle& puzzle) { boards.emplace_back(puzzle.board, puzzle.name); },
            problems);
    }
    problems.Finish();
    const int status = problems.Count() > 0 || unreadable ? ExitFailure : ExitSuccess;

    if (folder) {
        const NumberedFiles files(*folder, "puzzle", boards.size(), options.Has("--force"));
        // Without boards there is nothing to write, so Prepare is not called and the loop below
        // does not run; the status from reading is the result.
        if (!boards.empty() && !files.Prepare()) {
            return ExitFailure;
        }
        for (std::size_t k = 0; k < boards.size(); ++k) {
            if (!files.Write(k + 1, PuzzleFileText(boards[k].first, boards[k].second))) {
                return ExitFailure;
            }
        }
    } else {
        // A copy for WriteOut, returned only when a write fails. The status from reading stays as
        // it was for a run whose writes all succeed.
        int written = status;
        for (std::size_t k = 0; k < boards.size(); ++k) {
            const std::string text = PuzzleFileText(boards[k].first, boards[k].second);
            // The blank line goes in front of every puzzle but the first, so none trails the last
            // one.
            if (!WriteOut(k == 0 ? text : "\r\n" + text, written)) {
                return written;
            }
        }
    }
    return status;
}

}  // namespace

Command ConvertCommand() {
    return {"convert", "the puzzles of collections to puzzle files, and back to one line", Help,
            Run};
}

}  // namespace digitgen
