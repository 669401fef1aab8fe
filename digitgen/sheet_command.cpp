// SPDX-License-Identifier: MIT
// digitgen sheet: puzzle files laid out on a printable PDF worksheet.
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "command_line.h"
#include "commands.h"
#include "explain.h"
#include "grading.h"
#include "messages.h"
#include "output_files.h"
#include "puzzle_sources.h"
#include "sheet.h"
#include "solver.h"
#include "streamed_file.h"
#include "system_desktop.h"

namespace digitgen {

namespace {

// Turns the arguments and puzzle files into one PDF. Run checks the options first, then the output
// name and the font, so that cheap refusals come before the solving. It then reads the operands in
// turn, has AssessForSheet count solutions and find the grade and path, and gathers the puzzles in
// one list, whose order gives the numbers in the warnings. The output is begun after all operands
// have been read and the list is accepted, and WriteSheet streams the pages into it.
const char* const Help =
    "Usage: digitgen sheet FILE... --out SHEET.pdf [--force] [--title TEXT]\n"
    "                      [--per-page N] [--no-grade]\n"
    "                      [--answers | --answers-only [--steps]]\n"
    "                      [--paper a4|letter] [--date YYYY-MM-DD] [--strict]\n"
    "                      [--open]\n"
    "Lay every puzzle of the files, or of standard input (-), read as digitgen\n"
    "convert reads them, out as a printable worksheet: pages with the title, a\n"
    "line for the student's name and the date, the puzzles numbered, each with\n"
    "its grade, in the game's font with thick lines around the 3x3 boxes, and\n"
    "the students' page numbers. A line that is no puzzle is named as\n"
    "FILE:LINE, and the sheet is made of every puzzle that was read, with exit\n"
    "status 1; nothing is written when a file cannot be read at all.\n"
    "\n"
    "  --out FILE      the PDF to write (replaced when it exists, keeping its\n"
    "                  permissions; never the file standard input reads)\n"
    "  --force         replace it also when it has other names (hard links),\n"
    "                  which then keep the earlier file\n"
    "  --title TEXT    the title of every page, on two lines when long\n"
    "                  (default: Sudoku)\n"
    "  --per-page N    1, 2, 4 or 6 puzzles a page, as large as the page allows\n"
    "                  (default 4)\n"
    "  --no-grade      leave the grades out, for the students\n"
    "  --answers       add the key at the end: the answers, nine a page, with\n"
    "                  page numbers of its own; a puzzle without exactly one\n"
    "                  solution has none, and a line and a warning say so\n"
    "  --answers-only  write the key alone\n"
    "  --steps         beside each answer, the steps of its solution path, as\n"
    "                  digitgen explain gives them, going on to the next page\n"
    "                  when long; the grids' rows and columns are numbered\n"
    "  --paper P       a4 (the default) or letter\n"
    "  --date DATE     the date on the students' line and of the file\n"
    "  --strict        write nothing when any line is no puzzle\n"
    "  --open          open the PDF in the desktop's viewer when it is written\n";

// A date of the calendar as YYYY-MM-DD.
bool IsDate(const std::string& text) {
    // The length is settled first, so the fixed positions used here and below are in range. A
    // month written with one digit makes the text too short and is refused at this point.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[at] < '0' || text[at] > '9') {
            return false;
        }
    }
    // Both parts are known to be two digits by now, so stoi cannot throw; it reads them as
    // decimal, "09" as 9.
    const int month = std::stoi(text.substr(5, 2));
    const int day = std::stoi(text.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// What the sheet prints of a puzzle: how many solutions it has and, with
// one, its grade and path. The player's fewest moves, the slow part of
// grade's assessment, stand nowhere on a sheet and are not searched for.
Assessment AssessForSheet(const digit::Board& board) {
    Assessment result;
    // A limit of 2 is enough, since the sheet's texts tell apart no solution, one, and more than
    // one.
    result.solutions = CountSolutions(board, 2, &result.solution);
    if (result.solutions == 1) {
        // The path is sought with the one solution at hand, and the grade follows from the hardest
        // technique on it. With 0 or 2 solutions both stay as Assessment starts them, and the
        // label says what is wrong instead.
        result.path = FindSolvePath(board, Technique::TrialAndError, &result.solution);
        result.grade = GradeOf(result.path.hardest);
    }
    return result;
}

// How a puzzle is named on the answer pages: the name that a one-line
// puzzle carries, else its file, with its line when the file holds several.
std::string SourceLabel(const std::string& operand, const CollectedPuzzle& puzzle, bool several) {
    if (!puzzle.name.empty()) {
        return puzzle.name;
    }
    const std::string file =
        operand == "-" ? SourceName(operand) : Utf8Of(PathOf(operand).filename());
    return several ? file + ":" + std::to_string(puzzle.line) : file;
}

// Gives UsageError's status for arguments that are wrong or do not go together, and ExitFailure
// when no sheet is made, lines were left out or the viewer did not open. A puzzle without exactly
// one solution brings a warning and leaves the status alone.
int Run(const std::vector<std::string>& arguments) {
    CommandLine options;
    if (auto problem =
            options.Parse(arguments, {"--out", "--per-page", "--title", "--paper", "--date"},
                          {"--answers", "--answers-only", "--steps", "--no-grade", "--strict",
                           "--open", "--force"})) {
        return UsageError("sheet: " + *problem);
    }
    // Asked before the operands and --out are demanded, so that help can be had without them.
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
        // Compared as text, so "04" or "4x" is refused and stoi below meets one of four single
        // digits.
        if (*perPage != "1" && *perPage != "2" && *perPage != "4" && *perPage != "6") {
            return UsageError("sheet: --per-page is 1, 2, 4 or 6, not '" + *perPage + "'");
        }
        sheet.perPage = std::stoi(*perPage);
    }
    if (auto paper = options.Value("--paper")) {
        if (*paper != "a4" && *paper != "letter") {
            return UsageError("sheet: --paper is a4 or letter, not '" + *paper + "'");
        }
        sheet.paper = *paper == "letter" ? Paper::Letter : Paper::A4;
    }
    if (auto title = options.Value("--title")) {
        sheet.title = *title;
    }
    if (auto date = options.Value("--date")) {
        if (!IsDate(*date)) {
            return UsageError("sheet: --date is YYYY-MM-DD, not '" + *date + "'");
        }
        sheet.date = *date;
    }
    sheet.answersOnly = options.Has("--answers-only");
    // The key alone counts as answers too, so the later tests for --steps and the warnings need to
    // look at sheet.answers alone. The clash below must ask for the option itself, since this
    // field is already true with --answers-only.
    sheet.answers = options.Has("--answers") || sheet.answersOnly;
    if (options.Has("--answers") && sheet.answersOnly) {
        return UsageError("sheet: --answers and --answers-only do not go together");
    }
    const bool steps = options.Has("--steps");
    if (steps && !sheet.answers) {
        return UsageError("sheet: --steps only goes with --answers or --answers-only");
    }
    sheet.steps = steps;
    sheet.showGrade = !options.Has("--no-grade");
    const Replacing replacing =
        options.Has("--force") ? Replacing::AnyFile : Replacing::OneNameFile;
    if (!OutputNameUsable(*out, replacing)) {
        return ExitFailure;
    }

    // The font first, so that a missing one is told before the work.
    SheetFonts fonts;
    std::string error;
    if (!LoadSheetFonts(fonts, error)) {
        Error(*out + ": not written, since " + error);
        return ExitFailure;
    }

    std::vector<SheetPuzzle> puzzles;
    ProblemList problems;
    bool failed = false;
    for (const std::string& operand : options.Operands()) {
        std::error_code unknown;
        // Compares the files themselves and not their spelling, so "./a.txt" and "a.txt" are found
        // to be the same. The error code keeps an output that does not exist yet from throwing;
        // the answer is then false. This must stay ahead of file.Begin, or a puzzle file could be
        // replaced by its own sheet.
        if (operand != "-" && std::filesystem::equivalent(PathOf(operand), PathOf(*out), unknown)) {
            Error(*out + ": not written, since it is the puzzle file " + operand);
            return ExitFailure;
        }
        // Gathered per operand before any label is made, because SourceLabel has to know whether
        // the file held more than one puzzle.
        std::vector<CollectedPuzzle> found;
        if (!ReadPuzzles(
                operand, [&](const CollectedPuzzle& puzzle) { found.push_back(puzzle); },
                problems)) {
            // Goes on to the other operands, so that their problems are told in the same run; the
            // sheet is refused after the loop.
            failed = true;
            continue;
        }
        for (const CollectedPuzzle& puzzle : found) {
            SheetPuzzle entry;
            entry.source = SourceLabel(operand, puzzle, found.size() > 1);
            entry.board = puzzle.board;
            entry.assessment = AssessForSheet(puzzle.board);
            // Must come before the path's steps are emptied below, since ExplainLines works from
            // the assessment. The path's hardest technique is kept, as the puzzle's label still
            // prints it.
            if (steps) {
                entry.steps = ExplainLines(entry.assessment);
            }
            // The path's steps are in words now; a sheet of thousands of
            // puzzles need not hold them twice.
            entry.assessment.path.steps = {};
            puzzles.push_back(std::move(entry));
        }
    }
    problems.Finish();
    // An operand that could not be read stops the sheet with or without --strict; single bad lines
    // stop it only with --strict. Otherwise they are counted again at the end for the warning and
    // the status.
    if (failed || (problems.Count() > 0 && options.Has("--strict"))) {
        Error(*out + ": not written, since a puzzle could not be read");
        return ExitFailure;
    }
    if (puzzles.empty()) {
        Error(*out + ": not written, since there is no puzzle to print");
        return ExitFailure;
    }
    // Numbers run on across the operands: with three puzzles in the first file, the first one of
    // the second is puzzle 4. The part about the missing answer is added when the sheet has a key.
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const int solutions = puzzles[k].assessment.solutions;
        if (solutions != 1) {
            Error("warning: puzzle " + std::to_string(k + 1) + " (" + puzzles[k].source + ") has " +
                  (solutions == 0 ? "no solution" : "more than one solution") +
                  (sheet.answers ? ", so it gets no answer" : ""));
        }
    }
    StreamedFile file;
    if (!file.Begin(*out, replacing)) {
        Error(*out + ": " + file.Why());
        return ExitFailure;
    }
    // The sink passes on the result of file.Write, which is how WriteSheet learns that the output
    // cannot take more bytes.
    const bool written = WriteSheet(
        puzzles, sheet, fonts, [&file](std::string_view bytes) { return file.Write(bytes); },
        error);
    // Finish is not called when writing failed. A reason from the file goes before the one in
    // error, which serves when the file has none to give, as when WriteSheet itself gave up.
    if (!written || !file.Finish()) {
        Error(*out + ": " + (file.Why().empty() ? error : file.Why()));
        return ExitFailure;
    }
    int status = ExitSuccess;
    // The PDF is finished here, yet the status becomes a failure, so that a script notices the
    // lines left out.
    if (problems.Count() > 0) {
        // The lines above were no puzzles; the sheet holds all the others.
        Error("warning: " + *out + " holds " +
              (puzzles.size() == 1
                   ? std::string("the one puzzle that was")
                   : "the " + std::to_string(puzzles.size()) + " puzzles that were") +
              " read; the lines above are left out");
        status = ExitFailure;
    }
    // Tried after Finish has succeeded, so the viewer gets a whole file, also when lines were left
    // out. A viewer that does not open changes the status but not the PDF.
    if (options.Has("--open") && !digit::sys::OpenInViewer(*out, error)) {
        Error(*out + ": written, but not opened: " + error);
        status = ExitFailure;
    }
    return status;
}

}  // namespace

// Help and Run are local to their unnamed namespace, and this entry is how the rest of the program
// reaches them.
Command SheetCommand() {
    return {"sheet", "lay puzzles out on a printable PDF worksheet, with answers", Help, Run};
}

}  // namespace digitgen
