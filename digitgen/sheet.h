// SPDX-License-Identifier: MIT
// The printable worksheet: a PDF of puzzle pages for the students, each with
// the sheet's title, a line for the student's name and the date, numbered
// puzzles laid out to fill the page and its page number; and, when asked,
// the key: answer pages at the end (or alone), numbered on their own, with
// the solution path beside each answer where one is given, flowing on to
// the next page where it is long.
#pragma once

#include <string>
#include <vector>

#include "game_state.h"
#include "grading.h"
#include "pdf_file.h"
#include "truetype_font.h"

namespace digitgen {

struct SheetPuzzle {
    std::string source;  // where it came from: "lesson.txt", "book.txt:12" or its name
    digit::Board board{};
    Assessment assessment;
    // The steps of its solution path (explain.h), printed beside its
    // answer; empty for none.
    std::vector<std::string> steps;
};

enum class Paper { A4, Letter };

struct SheetOptions {
    std::string title = "Sudoku";
    int perPage = 4;  // puzzles on a page: 1, 2, 4 or 6
    bool showGrade = true;
    bool answers = false;      // the key after the students' pages
    bool answersOnly = false;  // the key alone
    bool steps = false;        // the solution paths beside the answers
    std::string date;          // on the date line and in the file; "" for none
    Paper paper = Paper::A4;
};

// Where things stand on a page, in millimetres from its top-left corner.
struct PageRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Width and height of a sheet of the paper, in millimetres.
PageRect PaperRect(Paper paper);

// Answer pages hold this many answers, or AnswersWithStepsPerPage when a
// solution path stands beside each.
inline constexpr int AnswersPerPage = 9;
inline constexpr int AnswersWithStepsPerPage = 3;

// The kind of a page, which decides its slots.
struct PageKind {
    Paper paper = Paper::A4;
    int perPage = 4;       // slots on the page
    bool answers = false;  // an answer page (no name line; steps beside)
    bool steps = false;    // answers with their solution paths; puzzles of such a sheet
};

// Whether the grids of a page have their rows and columns numbered 1-9 in
// the margin, where a step's "(4, 7)" is found: on the answer pages, and on
// the puzzle pages of a sheet with steps.
bool NumberedGrids(const PageKind& page);

// Where the number of a grid's row (1-9, at its left) or column (above it)
// stands.
PageRect RowNumberRect(const PageRect& grid, int row);
PageRect ColumnNumberRect(const PageRect& grid, int column);

// The parts of a page: the title line at the top; on a puzzle page the line
// for the name and date below it; the page number at the bottom; and for
// each slot (0 at the top left, row by row) the grid and the label above it.
PageRect TitleRect(const PageKind& page);
PageRect NameDateRect(const PageKind& page);
PageRect PageNumberRect(const PageKind& page);
PageRect GridRect(const PageKind& page, int slot);
PageRect LabelRect(const PageKind& page, int slot);
PageRect StepsRect(const PageKind& page, int slot);  // beside the grid, for steps

// The answer pages of a sheet with steps, where the steps keep one size and
// flow: each answer is a block of its label, its grid at the left and its
// steps in a column at the right, going on below the grid and at the top
// of the next page (under a label "Answer N, continued") when they are
// longer; the next answer starts below, or on the next page where its
// label and grid no longer fit.
struct StepsRun {
    int page = 0;    // 0 for the first answer page
    PageRect label;  // the continuation's label; zero size on the answer's first page
    PageRect area;
    std::size_t firstLine = 0;
    std::size_t lineCount = 0;
};

struct FlowedAnswer {
    int page = 0;
    PageRect label;
    PageRect grid;  // for an answer without a grid, where its line stands
    std::vector<StepsRun> runs;
};

// Lays out answers with lineCounts[k] lines of steps each (0 for none).
std::vector<FlowedAnswer> FlowAnswers(Paper paper, const std::vector<std::size_t>& lineCounts,
                                      double lineHeight);

// The width of the steps' column.
double StepsColumnWidth(Paper paper);

// The title's place holds a second line for a long title.
inline constexpr int TitleLines = 2;

// The texts that stand on the pages.
std::string PuzzleLabel(const SheetPuzzle& puzzle, int number, bool showGrade);
std::string AnswerLabel(const SheetPuzzle& puzzle, int number);
std::string ContinuedLabel(int number);              // "Answer 3, continued"
std::string PageNumberText(int page, int pages);     // "Page 1 of 3", the students'
std::string KeyPageNumberText(int page, int pages);  // "Key, page 1 of 4"
// What stands in the answer place of a puzzle without exactly one solution
// ("Puzzle 3 has no solution, so it has no answer"); "" for the others.
std::string NoAnswerText(const SheetPuzzle& puzzle, int number);
inline constexpr const char* NameDateText =
    "Name: ______________________________    Date: ________________";
// The name line when the date is given.
std::string NameDateLine(const std::string& date);

// Line widths of the grid: thick around the board and between the boxes.
inline constexpr double ThinLineMm = 0.25;
inline constexpr double ThickLineMm = 1.0;

// The game's font, regular and bold, which the sheet embeds.
struct SheetFonts {
    TrueTypeFont regular;
    TrueTypeFont bold;
};

// Reads the game's Tahoma-metric font from the system (system_desktop.h).
[[nodiscard]] bool LoadSheetFonts(SheetFonts& fonts, std::string& error);

// Writes the sheet's PDF to the sink page by page, in the game's font.
// Answers are given only for the puzzles with exactly one solution; a line
// in a puzzle's answer place says why it has none. The same puzzles and
// options give the same bytes on every platform. On failure gives false
// and the reason in error.
[[nodiscard]] bool WriteSheet(const std::vector<SheetPuzzle>& puzzles, const SheetOptions& options,
                              const SheetFonts& fonts, const PdfSink& sink, std::string& error);

}  // namespace digitgen
