// SPDX-License-Identifier: MIT
// What a screen reader says for the window: the names of the grid's header
// and board cells, and the announcement each command ends with.
//
// A student hears these on every move, so they are short and name the
// board's own coordinates, row first. They are worded for a speech engine:
// parts are joined by commas and words alone, never by a colon, a semicolon,
// an ellipsis or angle brackets, which a screen reader would read out as
// punctuation. The texts are UTF-8; nothing here knows a toolkit, so every
// view speaks the same words.
#pragma once

#include <string>
#include <string_view>

#include "candidates.h"
#include "cell_texts.h"
#include "game_state.h"

namespace digitwin {

// An announcement that may list many cells: brief is said at once, with at
// most a few cells; full lists them all, said again on request.
struct Announcement {
    std::string brief;
    std::string full;
};

// The headers: "строка 3", "столбец 7".
std::string RowHeaderName(int row);
std::string ColumnHeaderName(int column);

// The name of board cell (row, column) that holds content: "строка 2,
// столбец 4, варианты 1 и 6", "..., один вариант 7", "..., тупик",
// "..., пусто", "..., 5"; a given digit adds ", дано".
std::string CellName(int row, int column, const CellContent& content);

// A move that was placed: "строка 9, столбец 8, 7".
std::string MoveAnnouncement(int row, int column, int value);

// Why game refuses the move (row, column, value), 1..9 each, which
// MoveAllowed refused: the cell holds a digit, or the value stands in the
// row, the column or the box, the first of these that holds:
// "ход невозможен, в строке 1 уже есть 1". A row or column outside 1..9,
// which no up-down gives, is "ход невозможен, нет такой клетки".
std::string RefusalAnnouncement(const digit::GameState& game, int row, int column, int value);

// An auto-move that turned board `before` into `after`: how many cells it
// filled and which, in reading order; the brief one names the first few:
// "заполнено клеток 24, строка 1, столбец 2, 5, ..., и ещё 21".
Announcement AutoMoveAnnouncement(const digit::Board& before, const digit::Board& after);

// A hint display without a dead end: "клеток с двумя вариантами 18", with
// ", с одним 2" when single candidates show.
std::string HintAnnouncement(const digit::HintBoard& hints);

// A hint display with a dead end, said first: "тупик, строка 2, столбец 6";
// with more such cells their count, then the cells: "тупик, клеток без
// вариантов 2, строка 2, столбец 6, строка 5, столбец 1".
Announcement DeadEndAnnouncement(const digit::HintBoard& hints);

// The win, said before what the winning command did, if anything:
// "Вы выиграли! строка 1, столбец 1, 3".
Announcement WonAnnouncement(const Announcement& command);

// Whether announcement names a cell by name, a CellName: as the whole
// announcement, or as one of the parts it lists between commas, as the
// cells an auto-move filled.
bool NamesCell(std::string_view announcement, std::string_view name);

// A load that read the file at path: "загружено cydokyp1.txt, пустых клеток 53".
// Only the file's name is said, not its folder.
std::string LoadAnnouncement(std::string_view path, int emptyCount);

}  // namespace digitwin
