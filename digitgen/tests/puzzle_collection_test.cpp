// SPDX-License-Identifier: MIT
// The forms of puzzle collections, read line by line: what each line gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_collection.h"
#include "puzzle_text.h"

namespace digitgen {
namespace {

// Everything the reader gives, in its order: "L: puzzle" with the one-line
// text of the board and its name, or "L: message" for a problem.
std::vector<std::string> Read(const std::string& text, std::size_t pieceSize = 0) {
    // Both callbacks write to this one list, so the tests also check the order in which puzzles
    // and problems come out. Declared before the reader, it outlives the callbacks that refer to
    // it.
    std::vector<std::string> events;
    CollectionReader reader(
        [&](const CollectedPuzzle& puzzle) {
            std::string rows;
            for (const LineNumber line : puzzle.rowLines) {
                rows += ' ' + std::to_string(line);
            }
            // A one-line puzzle has all its rows on one line, so an equal first and last row line
            // leaves the numbers out. A grid gets them after its text, such as " 1 2 3 5 6 7 9 10
            // 11" when rule lines stand at 4 and 8.
            events.push_back(std::to_string(puzzle.line) + ": " + OneLineText(puzzle.board) +
                             (puzzle.name.empty() ? "" : " [" + puzzle.name + "]") +
                             (puzzle.rowLines.front() == puzzle.rowLines.back() ? "" : rows));
        },
        [&](LineNumber line, const std::string& message) {
            events.push_back(std::to_string(line) + ": " + message);
        });
    if (pieceSize == 0) {
        reader.Feed(text);
    } else {
        // Pieces end without regard to line ends, so the reader has to carry a half-read line from
        // one Feed to the next. The last piece may be shorter.
        for (std::size_t at = 0; at < text.size(); at += pieceSize) {
            reader.Feed(std::string_view(text).substr(at, pieceSize));
        }
    }
    // The text may stop without a line end or inside a grid; the last puzzle or problem is
    // complete only after Finish, so the list must not be returned before it.
    reader.Finish();
    return events;
}

// A and B are in the form OneLineText gives, 81 cells with '.' for empty, so they serve as input
// and as expected result. B often follows a bad line, to show that the reading goes on after it.
const std::string A =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
const std::string B =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// A's nine rows in a form: each row's nine cells through the function.
template <typename RowForm>
std::string Grid(const std::string& line, RowForm form, const std::string& between = "") {
    std::string text;
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6) {
            // Goes in before the fourth and the seventh row. No line end is added here, so a rule
            // line must bring its own.
            text += between;
        }
        text += form(line.substr(static_cast<std::size_t>(row) * 9, 9)) + "\n";
    }
    return text;
}

std::string Spaced(const std::string& cells, char empty) {
    std::string text;
    for (const char c : cells) {
        // The blank comes before each cell but the first, so nine cells give 17 characters; a case
        // below counts on that length.
        text += std::string(text.empty() ? "" : " ") + (c == '.' ? empty : c);
    }
    return text;
}

// The first row of A, "..3.2.6..", becomes ". . 3 | . 2 . | 6 . .".
std::string Boxed(const std::string& cells) {
    return Spaced(cells.substr(0, 3), '.') + " | " + Spaced(cells.substr(3, 3), '.') + " | " +
           Spaced(cells.substr(6, 3), '.');
}

const std::string ARows = " 1 2 3 4 5 6 7 8 9";

TEST(CollectionReader, ReadsTheFormsOfCollections) {
    auto zeros = [](std::string text) {
        for (char& c : text) {
            c = c == '.' ? '0' : c;
        }
        return text;
    };
    auto withBlank = [](char empty) {
        // Captured by value: the parameter is gone by the time the returned function runs.
        return [empty](std::string text) {
            for (char& c : text) {
                c = c == '.' ? empty : c;
            }
            return text;
        };
    };
    const struct {
        const char* form;
        std::string text;
        std::vector<std::string> events;
    } cases[] = {
        {"one-line, dots", A + "\n", {"1: " + A}},
        {"one-line, zeros, CR LF", zeros(A) + "\r\n", {"1: " + A}},
        {"one-line with a name",
         A + " Easy one #3\n" + B + "\tfrom a book",
         {"1: " + A + " [Easy one #3]", "2: " + B + " [from a book]"}},
        {"blanks as - * x",
         withBlank('-')(A) + "\n" + withBlank('*')(A) + "\n" + withBlank('x')(A),
         {"1: " + A, "2: " + A, "3: " + A}},
        {"comments and blank lines",
         "# a collection\n\n  # indented\n" + A + "\n\n\n" + B + "\n",
         {"4: " + A, "7: " + B}},
        {"byte order mark", "\xEF\xBB\xBF" + A + "\n", {"1: " + A}},
        {"byte order mark before a grid",
         "\xEF\xBB\xBF" + Grid(A, [](const std::string& r) { return r; }),
         {"1: " + A + ARows}},
        {"grid of digits and dots",
         Grid(A, [](const std::string& r) { return r; }),
         {"1: " + A + ARows}},
        {"grid with blanks",
         Grid(A, [](const std::string& r) { return Spaced(r, '.'); }),
         {"1: " + A + ARows}},
        {"the games' file",
         Grid(A, [](const std::string& r) { return Spaced(r, '0'); }),
         {"1: " + A + ARows}},
        {"the games' file, -1, 10 and a comment",
         Grid(A, [](const std::string& r) { return Spaced(r, '0'); })
             .replace(0, 1, "-1")
             .replace(18, 0, " row one"),
         {"1: " + A + ARows}},
        {"boxes and rule lines",
         Grid(A, Boxed, "------+-------+------\n"),
         {"1: " + A + " 1 2 3 5 6 7 9 10 11"}},
        {"framed",
         "+-------+-------+-------+\n" +
             Grid(
                 A, [](const std::string& r) { return "| " + Boxed(r) + " |"; },
                 "|=======+=======+=======|\n") +
             "+-------+-------+-------+\n",
         {"2: " + A + " 2 3 4 6 7 8 10 11 12"}},
        {"two grids, a blank line between",
         Grid(A, [](const std::string& r) { return r; }) + "\n" +
             Grid(B, [](const std::string& r) { return r; }),
         {"1: " + A + ARows, "11: " + B + " 11 12 13 14 15 16 17 18 19"}},
        {"two grids back to back",
         Grid(A, [](const std::string& r) { return r; }) +
             Grid(B, [](const std::string& r) { return r; }),
         {"1: " + A + ARows, "10: " + B + " 10 11 12 13 14 15 16 17 18"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.text), c.events) << c.form;
        // The rows of a grid take at least 10 bytes with their line end, so pieces of 7 break
        // inside them; the events must be the same as for the whole text.
        EXPECT_EQ(Read(c.text, 7), c.events) << c.form << ", in pieces of 7 bytes";
    }
}

TEST(CollectionReader, NamesEveryLineThatIsNoPuzzle) {
    // Ten bytes to a row with its line end: substr(0, 20) is rows 1 and 2, and substr(30) starts
    // at row 4, so a case can put a bad line in the place of row 3.
    const std::string rows = Grid(A, [](const std::string& r) { return r; });
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> events;
    } cases[] = {
        {"one short",
         A.substr(1) + "\n" + B,
         {"1: wrong length: 80 characters, expected 81 (a one-line puzzle) or 9 (a row of a grid)",
          "2: " + B}},
        {"a bad character",
         A.substr(0, 5) + "y" + A.substr(6) + "\n",
         {"1: bad character 'y' at column 6, expected 1-9 or one of . 0 - * x for an empty cell"}},
        {"a heading",
         "Puzzle 1\n" + A,
         {"1: bad character 'P' at column 1, expected 1-9 or one of . 0 - * x for an empty cell "
          "(a comment line starts with '#')",
          "2: " + A}},
        {"a control byte",
         std::string("  ") + '\x1A' + "\n",
         {"1: bad character byte 0x1A at column 3, expected 1-9 or one of . 0 - * x for an empty "
          "cell (a comment line starts with '#')"}},
        {"a grid that stops short",
         rows.substr(0, 40) + "\n" + B,
         {"1: a grid of 4 rows (lines 1 to 4), expected 9", "6: " + B}},
        {"a grid at the end of the data",
         rows.substr(0, 10),
         {"1: a grid of 1 row (lines 1 to 1), expected 9"}},
        {"a short row in a grid",
         rows.substr(0, 20) + "12345678\n" + rows.substr(30),
         {"3: a row of 8 cells, expected 9"}},
        {"a row of one cell in a grid",
         rows.substr(0, 20) + "| 5 |\n" + rows.substr(30),
         {"3: a row of 1 cell, expected 9"}},
        {"a row with a letter in a grid, and the grid after it",
         rows.substr(0, 20) + "1234y6789\n" + rows.substr(30) + B,
         {"3: bad character 'y' at column 5, expected 1-9 or one of . 0 - * x for an empty cell",
          "10: " + B}},
        {"a line of '|' alone",
         "|\n" + B,
         {"1: a row of no cells, expected 9 (an empty cell is one of . 0 - * x)", "2: " + B}},
        {"a row of blanks between '|' in a grid",
         rows.substr(0, 20) + "|   |   |   |\n" + rows.substr(30),
         {"3: a row of no cells, expected 9 (an empty cell is one of . 0 - * x)"}},
        {"lines that end in CR alone",
         A + "\r" + B + "\r",
         {"1: lines that end in CR alone: save the file with LF or CR LF line ends"}},
        {"a very long line",
         std::string(5000, '1') + "\n" + B,
         {"1: a line of 5000 characters is no puzzle", "2: " + B}},
        {"a very long blank line",
         std::string(5000, ' ') + "x\n" + B,
         {"1: a line of 5001 characters is no puzzle", "2: " + B}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.text), c.events) << c.what;
        // Pieces of 3 spread the line of 5000 characters over more than 1600 Feed calls, and its
        // full length still has to appear in the message.
        EXPECT_EQ(Read(c.text, 3), c.events) << c.what << ", in pieces of 3 bytes";
    }
}

}  // namespace
}  // namespace digitgen
