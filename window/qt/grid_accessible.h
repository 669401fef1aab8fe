// SPDX-License-Identifier: MIT
// The board grid as a screen reader sees it: the 9 x 9 board cells, row
// after row, without the header row and column that the grid draws. Each
// cell says its spoken name, which names its row and column itself.
//
// The grid offers no table interface. Over one, Orca (in its default
// settings) reads the whole new row from its first column on every move
// up or down, about 30 s, and says the header of a new row or column
// before the cell's name, which names them again; without one it says the
// current cell alone.
#pragma once

namespace digitwin {

// The child index of board cell (row, column), 1..9 each, in the grid.
constexpr int BoardChildIndex(int row, int column) {
    return (row - 1) * 9 + (column - 1);
}

// Lets a screen reader see every BoardGrid as these cells. Call once after
// the application object exists.
void InstallGridAccessibility();

}  // namespace digitwin
