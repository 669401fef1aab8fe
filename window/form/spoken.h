// SPDX-License-Identifier: MIT
// What a screen reader says for the window: the names of the grid's header
// and board cells, and the short announcement each command ends with.
//
// A student hears these on every move, so they are short and name the
// board's own coordinates, row first. The texts are UTF-8; nothing here
// knows a toolkit, so every view speaks the same words.
#pragma once

#include <string>
#include <string_view>

#include "candidates.h"
#include "game_state.h"

namespace digitwin {

// The headers: "строка 3", "столбец 7".
std::string RowHeaderName(int row);
std::string ColumnHeaderName(int column);

// Whether a board cell's digit came with the puzzle or from the player.
enum class CellOrigin { Player, Given };

// The name of board cell (row, column) that shows `shown`, one of the texts
// the grid shows: a digit, " " (empty), or a hint " <...> ". The hint marks
// are said in words: "строка 2, столбец 4: варианты 1 и 6", "...: один
// вариант, 7", "...: тупик", "...: пусто"; a given digit adds ", дано".
std::string CellName(int row, int column, std::string_view shown,
                     CellOrigin origin = CellOrigin::Player);

// A move that was placed: "строка 9, столбец 8: 7".
std::string MoveAnnouncement(int row, int column, int value);

// An auto-move that turned board `before` into `after`: how many cells it
// filled and which, in reading order, the row said once for its cells:
// "заполнено клеток: 3; строка 1, столбец 2: 5, столбец 7: 3; строка 4, ...".
std::string AutoMoveAnnouncement(const digit::Board& before, const digit::Board& after);

// A hint display: "клеток с двумя вариантами: 18", with ", с одним: 2" when
// single candidates show; at a dead end the cells without a candidate
// instead: "клеток без вариантов: 2; строка 2, столбец 6; строка 5, столбец 1".
std::string HintAnnouncement(const digit::HintBoard& hints);

// A load that read the file at path: "загружено cydokyp1.txt, пустых клеток 53".
// Only the file's name is said, not its folder.
std::string LoadAnnouncement(std::string_view path, int emptyCount);

}  // namespace digitwin
