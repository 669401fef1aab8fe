// SPDX-License-Identifier: MIT
// The written forms of a puzzle: the one-line form read and both forms written.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "puzzle_text.h"

#include "boards.h"

namespace digitgen {
namespace {

using digit::Board;

// Each case goes through the parser once and both its kind and its problem text are compared, so
// puzzles and blank lines must also leave the problem empty.
TEST(OneLineForm, ReadsPuzzlesAndNamesWhatIsWrong) {
    // 1 + 79 + 1 = 81 characters, with the first cell empty as a dot and the last as a zero. The
    // cases below cut or replace parts of it so that each differs from a good line in one way.
    const std::string good = '.' + Solved.substr(1, 79) + '0';
    const struct {
        const char* what;
        std::string line;
        OneLine::Kind kind;
        const char* problem;
    } cases[] = {
        {"dots and zeros", good, OneLine::Kind::Puzzle, ""},
        {"CR and blanks around", "  " + good + " \r", OneLine::Kind::Puzzle, ""},
        {"blank line", " \t\r", OneLine::Kind::Blank, ""},
        {"empty line", "", OneLine::Kind::Blank, ""},
        {"one short", good.substr(1), OneLine::Kind::Problem,
         "wrong length: 80 characters, expected 81"},
        {"one long", good + "1", OneLine::Kind::Problem,
         "wrong length: 82 characters, expected 81"},
        {"letter", good.substr(0, 4) + "x" + good.substr(5), OneLine::Kind::Problem,
         "bad character 'x' at column 5, expected 1-9, '.' or '0'"},
        {"letter after blanks", "  " + good.substr(0, 4) + "x" + good.substr(5),
         OneLine::Kind::Problem, "bad character 'x' at column 7, expected 1-9, '.' or '0'"},
        {"blank inside", good.substr(0, 9) + " " + good.substr(10), OneLine::Kind::Problem,
         "bad character byte 0x20 at column 10, expected 1-9, '.' or '0'"},
        {"non-ASCII", "\xC3\xA9" + good.substr(2), OneLine::Kind::Problem,
         "bad character byte 0xC3 at column 1, expected 1-9, '.' or '0'"},
    };
    for (const auto& c : cases) {
        // The second argument is the length of the whole line as read, blanks and CR included.
        // Columns are counted in that line too: the same x is at column 5 alone and at column 7
        // after two blanks.
        const OneLine parsed = ParseOneLine(c.line, c.line.size());
        EXPECT_EQ(parsed.kind, c.kind) << c.what;
        EXPECT_EQ(parsed.problem, c.problem) << c.what;
    }
    // A reader that kept only the start of a long line still gets its length right.
    const OneLine cut = ParseOneLine(good, 5000);
    // The text passed is a good puzzle of 81 characters, so only the separate length can bring up
    // this problem.
    EXPECT_EQ(cut.problem, "wrong length: 5000 characters, expected 81");
}

TEST(OneLineForm, WritesBothFormsOfABoard) {
    const Board board = FromLine('.' + Solved.substr(1));
    EXPECT_EQ(OneLineText(board), '.' + Solved.substr(1));
    const std::string file = PuzzleFileText(board);
    // A row takes 19 bytes: 9 digits, 8 blanks between them, CR and LF. The empty cell is a 0 here
    // but a dot in the one-line form.
    EXPECT_EQ(file.substr(0, 19), "0 2 3 4 5 6 7 8 9\r\n");
    EXPECT_EQ(file.size(), 9U * 19U);
    EXPECT_EQ(file.substr(file.size() - 19), "9 1 2 3 4 5 6 7 8\r\n");
}

// A comment after row 1, with its control bytes made blanks: byte 26
// there would end the games' data, and an LF would start another row.
TEST(OneLineForm, WritesACommentWhereTheGamesReadPastIt) {
    const Board board = FromLine('.' + Solved.substr(1));
    const std::string file = PuzzleFileText(board, "Easy \x1A one\nby\tme");
    const std::string first = "0 2 3 4 5 6 7 8 9 Easy   one by me\r\n";
    EXPECT_EQ(file.substr(0, first.size()), first);
    // From byte 19 on, where row 2 starts in the plain file, nothing may differ: the comment
    // lengthens row 1 alone.
    EXPECT_EQ(file.substr(first.size()), PuzzleFileText(board).substr(19));

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("digitgen-comment-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(reinterpret_cast<std::uintptr_t>(&board)) + ".txt");
    {
        // Binary mode keeps each CR LF as written, where text mode on Windows would put a second
        // CR before the LF. The block closes the stream, so all bytes are in the file before Load
        // reads it.
        std::ofstream out(path, std::ios::binary);
        out << file;
    }
    EXPECT_EQ(Load(path), board);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace digitgen
