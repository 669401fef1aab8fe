// SPDX-License-Identifier: MIT
// Row, column and box of every cell index 0..80, and the cells of the 27
// units (nine rows, nine columns, nine boxes), computed once at compile time.
#pragma once

#include <array>
#include <cstdint>

namespace digitgen {

struct CellTables {
    std::array<std::uint8_t, 81> row{};                   // 0..8
    std::array<std::uint8_t, 81> column{};                // 0..8
    std::array<std::uint8_t, 81> box{};                   // 0..8
    std::array<std::array<std::uint8_t, 9>, 27> units{};  // rows, then columns, then boxes
};

constexpr CellTables MakeCellTables() {
    CellTables tables;
    for (int cell = 0; cell < 81; ++cell) {
        const int row = cell / 9;
        const int column = cell % 9;
        const int box = row / 3 * 3 + column / 3;
        tables.row[cell] = static_cast<std::uint8_t>(row);
        tables.column[cell] = static_cast<std::uint8_t>(column);
        tables.box[cell] = static_cast<std::uint8_t>(box);
        tables.units[row][column] = static_cast<std::uint8_t>(cell);
        tables.units[9 + column][row] = static_cast<std::uint8_t>(cell);
        tables.units[18 + box][row % 3 * 3 + column % 3] = static_cast<std::uint8_t>(cell);
    }
    return tables;
}

inline constexpr CellTables Cells = MakeCellTables();

}  // namespace digitgen
