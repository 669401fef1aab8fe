// SPDX-License-Identifier: MIT
#include "spoken.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "candidates.h"
#include "game_state.h"
#include "test_puzzles.h"

namespace digitwin {
namespace {

// A game of 81 characters, '1'..'9' a digit and anything else empty, with
// its sets built as after a load.
digit::GameState GameFrom(std::string_view cells) {
    digit::Board board{};
    // The loop runs over the board, not the text, and cells[i] is unchecked, so a text shorter
    // than the board would be read past its end.
    for (std::size_t i = 0; i < board.size(); ++i) {
        const char c = cells[i];
        // Subtracting '0' turns the character into its value: '7' becomes 7.
        board[i] = (c >= '1' && c <= '9') ? static_cast<digit::Cell>(c - '0') : digit::EmptyCell;
    }
    return digit::GameState(board);
}

// Rows and columns are spoken as they are numbered on the board, from 1 and not from 0.
TEST(Spoken, HeadersByRowAndColumn) {
    EXPECT_EQ(RowHeaderName(1), "строка 1");
    EXPECT_EQ(RowHeaderName(9), "строка 9");
    EXPECT_EQ(ColumnHeaderName(4), "столбец 4");
}

// The defaults let a case give only what its kind needs: candidates for an empty cell with hints,
// given for a digit of the puzzle.
CellContent Shows(CellKind kind, int digit, std::string candidates = {}, bool given = false) {
    return {.kind = kind, .digit = digit, .candidates = std::move(candidates), .given = given};
}

// The wording depends on more than the kind: a single candidate is announced differently from two,
// and a digit gets an extra word when it was given. A default CellContent must read as an empty
// cell.
TEST(Spoken, CellNamesInWords) {
    struct Case {
        int row, column;
        CellContent content;
        std::string_view name;
    };
    using enum CellKind;
    for (const Case& c : {
             Case{2, 4, Shows(Candidates, 0, "16"), "строка 2, столбец 4, варианты 1 и 6"},
             Case{3, 6, Shows(Candidates, 0, "7"), "строка 3, столбец 6, один вариант 7"},
             Case{2, 6, Shows(DeadEnd, 0), "строка 2, столбец 6, тупик"},
             Case{1, 3, Shows(Digit, 1), "строка 1, столбец 3, 1"},
             Case{1, 3, Shows(Digit, 1, {}, true), "строка 1, столбец 3, 1, дано"},
             Case{1, 2, Shows(Empty, 0), "строка 1, столбец 2, пусто"},
             Case{9, 1, CellContent{}, "строка 9, столбец 1, пусто"},
         }) {
        EXPECT_EQ(CellName(c.row, c.column, c.content), c.name) << c.name;
    }
}

// Words a speech engine reads as punctuation never reach it.
TEST(Spoken, NoSpokenPunctuation) {
    const digit::GameState game = GameFrom(digit::testing::Example40);
    digit::HintBoard hints;
    // The result is dropped on purpose, since only the filled hints matter here.
    static_cast<void>(digit::ScanHints(game, hints));
    // FillSingles changes its argument, so it works on a copy and game stays the board before the
    // move.
    digit::GameState filled = game;
    digit::FillSingles(filled);
    std::vector<std::string> said{
        CellName(2, 4, Shows(CellKind::Candidates, 0, "16")),
        MoveAnnouncement(9, 8, 7),
        RefusalAnnouncement(game, 1, 3, 2),
        AutoMoveAnnouncement(game.board(), filled.board()).full,
        HintAnnouncement(hints),
        DeadEndAnnouncement(hints).full,
        WonAnnouncement({"a", "b"}).full,
        LoadAnnouncement("cydokyp1.txt", 53),
    };
    for (const std::string& text : said) {
        // A single full stop is allowed, because the file name in the load announcement contains
        // one.
        EXPECT_EQ(text.find_first_of(":;<>"), std::string::npos) << text;
        EXPECT_EQ(text.find(".."), std::string::npos) << text;
        // The ellipsis takes several bytes in UTF-8, so it is searched for as a whole. In
        // find_first_of its bytes would count one by one, and its 0x80 also ends the letter "р"
        // (D1 80).
        EXPECT_EQ(text.find("…"), std::string::npos) << text;
    }
}

// The arguments are row, column and value, in the order they are spoken.
TEST(Spoken, MovePlaceAndValue) {
    EXPECT_EQ(MoveAnnouncement(9, 8, 7), "строка 9, столбец 8, 7");
}

// Example40: row 1 is 0 0 7 1 5 0 3 9 6, column 2 holds 8 in row 7, and
// the first box holds 4 in row 3, which neither row 1 nor column 1 holds.
TEST(Spoken, RefusalSaysTheFirstReason) {
    const digit::GameState game = GameFrom(digit::testing::Example40);
    struct Case {
        int row, column, value;
        std::string_view said;
    };
    // The cases fix the order of the reasons. A filled cell is reported before any clash, even
    // when the value is the one it already holds. Then comes the row, then the column, and the box
    // only when neither has the value: 9 at (1, 2) clashes with both row and column, and the row
    // is named. Places outside the board get a reason of their own.
    for (const Case& c : {
             Case{1, 3, 2, "ход невозможен, клетка уже заполнена"},
             Case{1, 3, 7, "ход невозможен, клетка уже заполнена"},
             Case{1, 1, 7, "ход невозможен, в строке 1 уже есть 7"},
             Case{1, 2, 9, "ход невозможен, в строке 1 уже есть 9"},  // column 2 too
             Case{1, 2, 8, "ход невозможен, в столбце 2 уже есть 8"},
             Case{1, 1, 4, "ход невозможен, в квадрате уже есть 4"},
             Case{0, 1, 4, "ход невозможен, нет такой клетки"},
             Case{1, 10, 4, "ход невозможен, нет такой клетки"},
         }) {
        EXPECT_EQ(RefusalAnnouncement(game, c.row, c.column, c.value), c.said) << c.said;
    }
}

TEST(Spoken, AutoMoveCountAndCellsInOrder) {
    // The cells are removed out of board order, so the expected text shows that the announcement
    // sorts by row and column rather than following this list.
    digit::GameState game = GameFrom(digit::testing::SolvedWithout({{4, 1}, {1, 7}, {1, 2}}));
    // A copy taken before the fill; the announcement is worked out from the difference between the
    // two boards.
    const digit::Board before = game.board();
    digit::FillSingles(game);
    // Stops here if a cell stayed empty, as the text below counts on all three being filled.
    ASSERT_EQ(game.emptyCount(), 0);
    const Announcement said = AutoMoveAnnouncement(before, game.board());
    const std::string all =
        "заполнено клеток 3, строка 1, столбец 2, 2, строка 1, столбец 7, 7, "
        "строка 4, столбец 1, 2";
    // Three cells still fit in the brief form, so both forms are equal.
    EXPECT_EQ(said.brief, all);
    EXPECT_EQ(said.full, all);
}

// A long fill names its first cells and how many more; the full list keeps
// them all.
TEST(Spoken, AutoMoveBriefOfMany) {
    digit::GameState game =
        GameFrom(digit::testing::SolvedWithout({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    const digit::Board before = game.board();
    digit::FillSingles(game);
    const Announcement said = AutoMoveAnnouncement(before, game.board());
    // Built from MoveAnnouncement so that the solution's digits need not be written out. The index
    // is (row - 1) * 9 + column - 1, so (3, 3) is 18 + 2 = 20.
    const std::string first = "заполнено клеток 5, " + MoveAnnouncement(1, 1, game.board()[0]) +
                              ", " + MoveAnnouncement(2, 2, game.board()[10]) + ", " +
                              MoveAnnouncement(3, 3, game.board()[20]);
    // Five cells filled less the three named leaves 2.
    EXPECT_EQ(said.brief, first + ", и ещё 2");
    EXPECT_EQ(said.full, first + ", " + MoveAnnouncement(4, 4, game.board()[30]) + ", " +
                             MoveAnnouncement(5, 5, game.board()[40]));
}

TEST(Spoken, AutoMoveFillingNothing) {
    const digit::GameState game = GameFrom(digit::testing::Example40);
    // The same board as before and after means no cell changed: the count is still spoken, with no
    // list and no trailing comma.
    const Announcement said = AutoMoveAnnouncement(game.board(), game.board());
    EXPECT_EQ(said.brief, "заполнено клеток 0");
    EXPECT_EQ(said.full, "заполнено клеток 0");
}

TEST(Spoken, WonComesFirst) {
    EXPECT_EQ(WonAnnouncement({"строка 1, столбец 1, 3", "строка 1, столбец 1, 3"}).brief,
              "Вы выиграли! строка 1, столбец 1, 3");
    // With no move to tell, the phrase must end at the exclamation mark, without a trailing space.
    const Announcement alone = WonAnnouncement({});
    EXPECT_EQ(alone.brief, "Вы выиграли!");
    EXPECT_EQ(alone.full, "Вы выиграли!");
}

// A hint display where every cell holds a digit except the listed ones.
digit::HintBoard HintsWith(std::initializer_list<std::pair<int, std::string_view>> empties) {
    digit::HintBoard hints;
    for (digit::CellHint& hint : hints) {
        // Any digit would do to mark the cell as filled; the expected texts never mention it.
        hint.cell = 5;
    }
    for (const auto& [index, candidates] : empties) {
        digit::CellHint& hint = hints[static_cast<std::size_t>(index)];
        hint.cell = digit::EmptyCell;
        // The length and the characters must be set together, as the copy below writes only as
        // many characters as there are candidates.
        hint.candidates.length = static_cast<std::uint8_t>(candidates.size());
        std::copy(candidates.begin(), candidates.end(), hint.candidates.chars.begin());
        // The first argument is how many digits are ruled out: "12" leaves 9 - 2 = 7, and no
        // candidates give 9. It comes last because HintRule is handed the candidates filled in
        // above.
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
    // Cells with three or more candidates are not counted, so "789" adds nothing. The count of
    // pairs is spoken even when it is 0, while the part about single candidates appears only if
    // there are some.
    for (const Case& c : {
             Case{HintsWith({{0, "12"}, {10, "34"}, {80, "789"}}), "клеток с двумя вариантами 2"},
             Case{HintsWith({{0, "12"}, {40, "3"}, {41, "4"}}),
                  "клеток с двумя вариантами 1, с одним 2"},
             Case{HintsWith({{3, "1234"}}), "клеток с двумя вариантами 0"},
         }) {
        EXPECT_EQ(HintAnnouncement(c.hints), c.said);
    }
}

TEST(Spoken, DeadEndFirstThenItsCells) {
    using digit::CellIndex;
    struct Case {
        digit::HintBoard hints;
        std::string_view brief;
        std::string_view full;
    };
    // One dead end is named without a count; from two on the count comes first. The second case
    // lists row 5 before row 2, yet the cells are spoken in board order. With four, the brief form
    // names three and says 1 more, while the full form names them all. The pair "12" in the first
    // case is not mentioned.
    for (const Case& c : {
             Case{HintsWith({{CellIndex(2, 6), ""}, {CellIndex(1, 1), "12"}}),
                  "тупик, строка 2, столбец 6", "тупик, строка 2, столбец 6"},
             Case{HintsWith({{CellIndex(5, 1), ""}, {CellIndex(2, 6), ""}}),
                  "тупик, клеток без вариантов 2, строка 2, столбец 6, строка 5, столбец 1",
                  "тупик, клеток без вариантов 2, строка 2, столбец 6, строка 5, столбец 1"},
             Case{HintsWith({{CellIndex(1, 1), ""},
                             {CellIndex(2, 2), ""},
                             {CellIndex(3, 3), ""},
                             {CellIndex(9, 9), ""}}),
                  "тупик, клеток без вариантов 4, строка 1, столбец 1, строка 2, столбец 2, "
                  "строка 3, столбец 3, и ещё 1",
                  "тупик, клеток без вариантов 4, строка 1, столбец 1, строка 2, столбец 2, "
                  "строка 3, столбец 3, строка 9, столбец 9"},
         }) {
        const Announcement said = DeadEndAnnouncement(c.hints);
        EXPECT_EQ(said.brief, c.brief);
        EXPECT_EQ(said.full, c.full);
    }
}

TEST(Spoken, RealBoardScanAsShown) {
    // Column 9 holds its 9 in row 5, so (1, 9), whose row lacks only the 9,
    // has no candidate left; (2, 9) keeps one, the 3.
    std::string cells = digit::testing::SolvedWithout({{1, 9}, {2, 9}});
    // Replaces a digit of the solution, so this board breaks the rules on purpose.
    cells[digit::CellIndex(5, 9)] = '9';
    const digit::GameState game = GameFrom(cells);
    digit::HintBoard hints;
    // False here goes with the cell left without candidates; the hints are filled all the same,
    // and the next check reads them.
    ASSERT_FALSE(digit::ScanHints(game, hints));
    EXPECT_EQ(DeadEndAnnouncement(hints).brief, "тупик, строка 1, столбец 9");
}

TEST(Spoken, LoadFileNameAndEmptyCells) {
    EXPECT_EQ(LoadAnnouncement("cydokyp1.txt", 53), "загружено cydokyp1.txt, пустых клеток 53");
    // Only the last part of the path is spoken, not the folders.
    EXPECT_EQ(LoadAnnouncement("/home/student/puzzles/cydokyp1.txt", 28),
              "загружено cydokyp1.txt, пустых клеток 28");
#ifdef _WIN32
    // On Windows the backslash separates folders, so the name starts after the last one; a space
    // inside the name is kept.
    EXPECT_EQ(LoadAnnouncement("C:\\puzzles\\игра 2.txt", 1),
              "загружено игра 2.txt, пустых клеток 1");
#else
    // A backslash is a character of a POSIX file name.
    EXPECT_EQ(LoadAnnouncement("/tmp/a\\b.txt", 1), "загружено a\\b.txt, пустых клеток 1");
#endif
}

// A cell is named by a part between commas, never by a piece of another.
TEST(Spoken, NamesCellAsAWholePart) {
    // A cell's name contains commas itself, so a match has to span several parts and still begin
    // and end at a part's edge.
    const std::string listed =
        "заполнено клеток 3, строка 1, столбец 2, 5, строка 2, столбец 1, 7, строка 3, "
        "столбец 3, 1";
    struct Case {
        std::string_view announcement;
        std::string_view name;
        bool named;
    };
    // A plain substring search would find "столбец 2, 5" inside "столбец 2, 56", which must not
    // count. The value must also belong to that cell: 5 is in the list, but for row 1, column 2,
    // not for row 2, column 1.
    for (const Case& c : {
             Case{"строка 9, столбец 8, 7", "строка 9, столбец 8, 7", true},
             Case{listed, "строка 1, столбец 2, 5", true},
             Case{listed, "строка 2, столбец 1, 7", true},
             Case{listed, "строка 3, столбец 3, 1", true},
             Case{listed, "строка 3, столбец 3, 2", false},
             Case{listed, "строка 2, столбец 1, 5", false},
             Case{"строка 1, столбец 2, 56", "строка 1, столбец 2, 5", false},
             Case{"клеток с двумя вариантами 0, с одним 3", "строка 9, столбец 9, один вариант 8",
                  false},
         }) {
        // Both texts are printed because several cases share one announcement.
        EXPECT_EQ(NamesCell(c.announcement, c.name), c.named) << c.announcement << " / " << c.name;
    }
}

}  // namespace
}  // namespace digitwin
