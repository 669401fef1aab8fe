// SPDX-License-Identifier: MIT
// The board grid as a screen reader sees it: a table of the 9 x 9 board
// cells, without the header row and column that the grid draws, so that
// coordinates and where-am-I name board rows and columns and a row reads as
// nine cells. Each cell says its spoken name; its row and column headers are
// named "строка N" and "столбец N" and lie over the grid's header cells.
#pragma once

namespace digitwin {

// The child index of board cell (row, column), 1..9 each, in the table.
constexpr int BoardChildIndex(int row, int column) {
    return (row - 1) * 9 + (column - 1);
}

// Lets a screen reader see every BoardGrid as this table. Call once after
// the application object exists.
void InstallGridAccessibility();

}  // namespace digitwin
