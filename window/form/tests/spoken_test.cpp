// SPDX-License-Identifier: MIT
#include "spoken.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "candidates.h"
#include "game_state.h"
#include "test_puzzles.h"

namespace digitwin {
namespace {

// A game of 81 characters, '1'..'9' a digit and anything else empty, with
// its sets built as after a load.
digit::GameState GameFrom(std::string_view cells) {
    digit::GameState game;
    // The index is not checked against cells, so the text needs a character for each board cell.
    for (std::size_t i = 0; i < game.board.size(); ++i) {
        const char c = cells[i];
        game.board[i] =
            (c >= '1' && c <= '9') ? static_cast<digit::Cell>(c - '0') : digit::EmptyCell;
        // Adding yields an int, hence the cast back to the counter's type.
        game.emptyCount = static_cast<digit::EmptyCount>(game.emptyCount +
                                                         (digit::IsEmpty(game.board[i]) ? 1 : 0));
    }
    // Comes after the loop because the sets must reflect the finished board.
    digit::BuildDigitSets(game);
    return game;
}

TEST(Spoken, HeadersByRowAndColumn) {
    EXPECT_EQ(RowHeaderName(1), "строка 1");
    EXPECT_EQ(RowHeaderName(9), "строка 9");
    EXPECT_EQ(ColumnHeaderName(4), "столбец 4");
}

TEST(Spoken, CellNamesInWords) {
    struct Case {
        int row, column;
        std::string_view shown;
        CellOrigin origin;
        std::string_view name;
    };
    constexpr auto Player = CellOrigin::Player;
    // Marks decide first: two digits between them are read as two variants, one as a single
    // variant, none as a dead end. The origin matters only for a plain digit; a blank or empty
    // text is "пусто" even with a given's origin.
    for (const Case& c : {
             Case{2, 4, " <16> ", Player, "строка 2, столбец 4: варианты 1 и 6"},
             Case{3, 6, " <7> ", Player, "строка 3, столбец 6: один вариант, 7"},
             Case{2, 6, " <> ", Player, "строка 2, столбец 6: тупик"},
             Case{1, 3, "1", Player, "строка 1, столбец 3: 1"},
             Case{1, 3, "1", CellOrigin::Given, "строка 1, столбец 3: 1, дано"},
             Case{1, 2, " ", Player, "строка 1, столбец 2: пусто"},
             Case{1, 2, " ", CellOrigin::Given, "строка 1, столбец 2: пусто"},
             Case{9, 1, "", Player, "строка 9, столбец 1: пусто"},
             // A hint on a given's cell cannot happen; its marks still win.
             Case{5, 5, " <38> ", CellOrigin::Given, "строка 5, столбец 5: варианты 3 и 8"},
         }) {
        EXPECT_EQ(CellName(c.row, c.column, c.shown, c.origin), c.name) << c.shown;
    }
}

TEST(Spoken, MovePlaceAndValue) {
    // Three different numbers, so swapped arguments would show in the text.
    EXPECT_EQ(MoveAnnouncement(9, 8, 7), "строка 9, столбец 8: 7");
}

TEST(Spoken, AutoMoveCountAndCellsInOrder) {
    // The holes are listed out of order on purpose: the text must go by row, then column, and name
    // row 1 once for its two cells.
    digit::GameState game = GameFrom(digit::testing::SolvedWithout({{4, 1}, {1, 7}, {1, 2}}));
    // FillSingles changes the board in place, so the copy has to be taken first; the announcement
    // is worked out from the two boards.
    const digit::Board before = game.board;
    digit::FillSingles(game);
    ASSERT_EQ(game.emptyCount, 0);
    EXPECT_EQ(AutoMoveAnnouncement(before, game.board),
              "заполнено клеток: 3; строка 1, столбец 2: 2, столбец 7: 7; "
              "строка 4, столбец 1: 2");
}

TEST(Spoken, AutoMoveFillingNothing) {
    const digit::GameState game = GameFrom(digit::testing::Example40);
    // The same board on both sides leaves no difference, so the count stands without a list of
    // cells.
    EXPECT_EQ(AutoMoveAnnouncement(game.board, game.board), "заполнено клеток: 0");
}

// A hint display where every cell holds a digit except the listed ones.
digit::HintBoard HintsWith(std::initializer_list<std::pair<int, std::string_view>> empties) {
    digit::HintBoard hints;
    for (digit::CellHint& hint : hints) {
        // Any digit would do: it only marks the cell as filled.
        hint.cell = 5;
    }
    for (const auto& [index, candidates] : empties) {
        // The index counts from 0 along the rows, so 10 is row 2, column 2 and 80 is the last
        // cell.
        digit::CellHint& hint = hints[static_cast<std::size_t>(index)];
        hint.cell = digit::EmptyCell;
        hint.candidates.length = static_cast<std::uint8_t>(candidates.size());
        std::copy(candidates.begin(), candidates.end(), hint.candidates.chars.begin());
        // HintRule reads the candidates, so their length and characters are set first. Its first
        // argument is nine less their number: "12" gives 7 and an empty list gives 9. A list
        // longer than nine would wrap around in the cast.
        hint.hintClass =
            digit::HintRule(static_cast<std::uint8_t>(9 - candidates.size()), hint.candidates);
    }
    return hints;
}

TEST(Spoken, HintDisplayCounts) {
    struct Case {
        digit::HintBoard hints;
        std::string_view said;
    };
    // Cells with three or more candidates are not counted, so "789" adds nothing to the 2 of the
    // first case. The count of pairs is said even when it is 0, while the count of singles appears
    // only when there are some.
    for (const Case& c : {
             Case{HintsWith({{0, "12"}, {10, "34"}, {80, "789"}}), "клеток с двумя вариантами: 2"},
             Case{HintsWith({{0, "12"}, {40, "3"}, {41, "4"}}),
                  "клеток с двумя вариантами: 1, с одним: 2"},
             Case{HintsWith({{3, "1234"}}), "клеток с двумя вариантами: 0"},
         }) {
        EXPECT_EQ(HintAnnouncement(c.hints), c.said);
    }
}

TEST(Spoken, DeadEndNamesEveryCell) {
    // Row 5 is listed before row 2 but spoken after it. The cell with "12" goes unmentioned, since
    // dead ends replace the usual counts.
    const digit::HintBoard hints = HintsWith({{digit::CellIndex(5, 1), ""},
                                              {digit::CellIndex(1, 1), "12"},
                                              {digit::CellIndex(2, 6), ""}});
    EXPECT_EQ(HintAnnouncement(hints),
              "клеток без вариантов: 2; строка 2, столбец 6; строка 5, столбец 1");
}

TEST(Spoken, RealBoardScanAsShown) {
    // Column 9 holds its 9 in row 5, so (1, 9), whose row lacks only the 9,
    // has no candidate left; (2, 9) keeps one, the 3.
    std::string cells = digit::testing::SolvedWithout({{1, 9}, {2, 9}});
    // This overwrites a solved digit, so row 5 now holds two 9s. The scan still works on such a
    // board.
    cells[digit::CellIndex(5, 9)] = '9';
    const digit::GameState game = GameFrom(cells);
    digit::HintBoard hints;
    // Starts at 1 so that the 0 checked below can only come from the scan meeting a dead end.
    std::uint8_t gameActive = 1;
    digit::ScanHints(game, hints, gameActive);
    ASSERT_EQ(gameActive, 0);
    EXPECT_EQ(HintAnnouncement(hints), "клеток без вариантов: 1; строка 1, столбец 9");
}

TEST(Spoken, LoadFileNameAndEmptyCells) {
    EXPECT_EQ(LoadAnnouncement("cydokyp1.txt", 53), "загружено cydokyp1.txt, пустых клеток 53");
    // Only the last part of the path is spoken; the folders are dropped.
    EXPECT_EQ(LoadAnnouncement("/home/student/puzzles/cydokyp1.txt", 28),
              "загружено cydokyp1.txt, пустых клеток 28");
#ifdef _WIN32
    // Here the backslash separates folders, and the space and Cyrillic letters of the name are
    // kept.
    EXPECT_EQ(LoadAnnouncement("C:\\puzzles\\игра 2.txt", 1),
              "загружено игра 2.txt, пустых клеток 1");
#else
    // A backslash is a character of a POSIX file name.
    EXPECT_EQ(LoadAnnouncement("/tmp/a\\b.txt", 1), "загружено a\\b.txt, пустых клеток 1");
#endif
}

}  // namespace
}  // namespace digitwin
