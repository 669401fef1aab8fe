// SPDX-License-Identifier: MIT
// The console game's lines for each failure of the load, the file's system
// failures played through a puzzle file in memory.
#include "console_program.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

#include "in_out_error.h"
#include "memory_file.h"
#include "memory_source.h"
#include "printable.h"
#include "test_puzzles.h"

namespace digit {
namespace {

// These tests run the whole console program on a puzzle file in memory whose open, read or close
// can be made to fail, and compare everything it writes with the expected text. Each row of the
// table names the file, the step that fails and the full output. Collect is the sink behind the
// output buffer and appends each write, so the text is complete only after the program's last
// Flush, and the number of writes does not matter.
void Collect(void* context, const char* bytes, std::size_t size) {
    static_cast<std::string*>(context)->append(bytes, size);
}

// A solved board without a repeat in any row, column or box, so that unchanged it fails to load
// only through the failure its case sets up.
const std::string FullBoard =
    "1 2 3 4 5 6 7 8 9\n4 5 6 7 8 9 1 2 3\n7 8 9 1 2 3 4 5 6\n"
    "2 3 4 5 6 7 8 9 1\n5 6 7 8 9 1 2 3 4\n8 9 1 2 3 4 5 6 7\n"
    "3 4 5 6 7 8 9 1 2\n6 7 8 9 1 2 3 4 5\n9 1 2 3 4 5 6 7 8\n";

// Row and column count from 1; digit is the character itself, '4' and not 4, because it goes
// straight into the file's text.
struct Given {
    int row;
    int column;
    char digit;
};

// The puzzle file of a board that holds only the given digits.
std::string FileOfCells(std::initializer_list<Given> givens) {
    std::string cells(81, '0');
    for (const Given& given : givens) {
        // Cells run row by row: (2,6) is index (2 - 1) * 9 + 6 - 1 = 14.
        cells[static_cast<std::size_t>((given.row - 1) * 9 + given.column - 1)] = given.digit;
    }
    return testing::PuzzleFileText(cells);
}

struct LoadFailureCase {
    const char* name;
    std::string file;
    testing::FailAt fail;
    // Counts in the case with a failing read: 40 falls in the third line of FullBoard, whose lines
    // take 18 bytes each.
    std::size_t failOffset;
    int code;
    std::string written;  // the whole output
};

// GoogleTest finds this by argument-dependent lookup when it describes a parameter, so it must
// stay in the namespace of LoadFailureCase.
void PrintTo(const LoadFailureCase& c, std::ostream* os) {
    *os << c.name << " (file " << testing::Printable(c.file) << ")";
}

class ConsoleLoad : public ::testing::TestWithParam<LoadFailureCase> {};

TEST_P(ConsoleLoad, FailureLinesThenPrompt) {
    const LoadFailureCase& c = GetParam();
    testing::MemoryFile file{c.file, c.fail, c.code, c.failOffset};
    // One empty line is enough: no case gets as far as a move prompt, so the closing wait for
    // Enter is all that reads it.
    testing::MemorySource answers("\n");
    auto input = std::make_unique<TextInput>(answers.Source());
    std::string written;
    ConsoleOutput output({Collect, &written});
    Console console{*input, output, file.Access()};
    const std::string arguments[] = {"puzzle.txt"};
    EXPECT_EQ(RunConsoleProgram(arguments, console), 0);
    EXPECT_EQ(written, c.written);
    // Nothing may stay open after a failed load, a failed close included.
    EXPECT_EQ(file.OpenCount(), 0);
}

const std::string Prompt = "\r\nPress ENTER...";

// In RepeatInFullBoard the 8 put at (1,1) also meets the 8 at (6,1) in its column and the one at
// (3,2) in its box; the expected line pins that the row is the one reported. The cells of
// RepeatInBoxOnly share neither row nor column, so only the box check can find them.
INSTANTIATE_TEST_SUITE_P(
    Failures, ConsoleLoad,
    ::testing::Values(
        LoadFailureCase{"TooManyOpenFiles", FullBoard, testing::FailAt::Open, 0,
                        InOutCode::TooManyOpenFiles,
                        "Input file open error! EInOutError: Too many open files\r\n" + Prompt},
        // Everything was read, but a failed close is a failed load: no game.
        LoadFailureCase{"FailedCloseAfterFullRead", "0 " + FullBoard, testing::FailAt::Close, 0,
                        1005, "Input file open error! EInOutError: I/O error 1005\r\n" + Prompt},
        LoadFailureCase{"FormatThenCloseFails", "1 2 3 x", testing::FailAt::Close, 0,
                        InOutCode::SharingViolation,
                        "Input file format error! EInOutError: Invalid numeric input\r\n"
                        "Input file open error! EInOutError: I/O error 32\r\n" +
                            Prompt},
        LoadFailureCase{"ReadFailsMidFile", FullBoard, testing::FailAt::Read, 40,
                        InOutCode::LockViolation,
                        "Input file format error! EInOutError: I/O error 33\r\n" + Prompt},
        // Givens that break the rules: no game, whatever is left empty.
        LoadFailureCase{"RepeatInColumn", FileOfCells({{2, 6, '4'}, {8, 6, '4'}}),
                        testing::FailAt::Nothing, 0, 0,
                        "Input file format error! Digit 4 is given twice in column 6: "
                        "cells (2,6) and (8,6)\r\n" +
                            Prompt},
        LoadFailureCase{"RepeatInBoxOnly", FileOfCells({{7, 9, '9'}, {9, 7, '9'}}),
                        testing::FailAt::Nothing, 0, 0,
                        "Input file format error! Digit 9 is given twice in one box: "
                        "cells (7,9) and (9,7)\r\n" +
                            Prompt},
        LoadFailureCase{"RepeatInFullBoard", '8' + FullBoard.substr(1), testing::FailAt::Nothing, 0,
                        0,
                        "Input file format error! Digit 8 is given twice in row 1: "
                        "cells (1,1) and (1,8)\r\n" +
                            Prompt}),
    [](const ::testing::TestParamInfo<LoadFailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace digit
