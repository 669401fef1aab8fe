// SPDX-License-Identifier: MIT
// digitgen sheet: puzzle files laid out on a printable PDF worksheet.
#include <optional>
#include <system_error>

#include "command_line.h"
#include "commands.h"
#include "grading.h"
#include "messages.h"
#include "output_files.h"
#include "puzzle_loading.h"
#include "sheet.h"

namespace digitgen {

namespace {

const char* const Help =
    "Usage: digitgen sheet FILE... --out SHEET.pdf [--per-page 2|4] [--answers]\n"
    "Lay the puzzle files out as a printable worksheet: A4 pages of two or four\n"
    "puzzles (default four), each with its file name and grade, in the game's\n"
    "font, with thick lines around the 3x3 boxes.\n"
    "\n"
    "  --out FILE      the PDF to write (replaced when it exists)\n"
    "  --per-page N    2 or 4 puzzles a page\n"
    "  --answers       add pages with the solutions, nine a page\n";

int Run(const std::vector<std::string>& arguments) {
    CommandLine options;
    if (auto problem = options.Parse(arguments, {"--out", "--per-page"}, {"--answers"})) {
        return UsageError("sheet: " + *problem);
    }
    if (options.Help()) {
        return WriteAll(Help);
    }
    if (options.Operands().empty()) {
        return UsageError("sheet: no puzzle file given");
    }
    const std::optional<std::string> out = options.Value("--out");
    if (!out || out->empty()) {
        return UsageError("sheet: --out SHEET.pdf is needed");
    }
    SheetOptions sheet;
    if (auto perPage = options.Value("--per-page")) {
        if (*perPage != "2" && *perPage != "4") {
            return UsageError("sheet: --per-page is 2 or 4, not '" + *perPage + "'");
        }
        sheet.perPage = *perPage == "2" ? 2 : 4;
    }
    sheet.answers = options.Has("--answers");

    std::vector<SheetPuzzle> puzzles;
    bool failed = false;
    for (const std::string& path : options.Operands()) {
        std::error_code error;
        if (std::filesystem::equivalent(PathOf(path), PathOf(*out), error)) {
            Error(*out + ": not written, since it is the puzzle file " + path);
            return ExitFailure;
        }
        SheetPuzzle puzzle;
        if (!LoadWithReport(path, puzzle.board)) {
            failed = true;
            continue;
        }
        puzzle.name = Utf8Of(PathOf(path).filename());
        puzzle.assessment = Assess(puzzle.board);
        puzzles.push_back(puzzle);
    }
    if (failed) {
        Error(*out + ": not written, since a puzzle could not be read");
        return ExitFailure;
    }
    std::string pdf;
    std::string error;
    if (!MakeSheet(puzzles, sheet, pdf, error) || !WriteWholeFile(*out, pdf, true, error)) {
        Error(*out + ": " + error);
        return ExitFailure;
    }
    return ExitSuccess;
}

}  // namespace

Command SheetCommand() {
    return {"sheet", "lay puzzle files out on a printable PDF worksheet", Help, Run};
}

}  // namespace digitgen
