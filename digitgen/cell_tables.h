// SPDX-License-Identifier: MIT
// The one table of where every cell index 0..80 stands: its row, column and
// box, the cells of the 27 units (nine rows, nine columns, nine boxes), the
// three units of each cell and its 20 peers (the other cells of its units),
// computed once at compile time.
#pragma once

#include <array>
#include <cstdint>

namespace digitgen {

inline constexpr int UnitCount = 27;  // units 0..8 rows, 9..17 columns, 18..26 boxes

struct CellTables {
    std::array<std::uint8_t, 81> row{};                          // 0..8
    std::array<std::uint8_t, 81> column{};                       // 0..8
    std::array<std::uint8_t, 81> box{};                          // 0..8
    std::array<std::array<std::uint8_t, 9>, UnitCount> units{};  // in reading order
    std::array<std::array<std::uint8_t, 3>, 81> unitsOf{};       // row, column, box unit
    std::array<std::array<std::uint8_t, 20>, 81> peers{};        // ascending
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
        tables.unitsOf[cell] = {static_cast<std::uint8_t>(row),
                                static_cast<std::uint8_t>(9 + column),
                                static_cast<std::uint8_t>(18 + box)};
    }
    for (int cell = 0; cell < 81; ++cell) {
        int count = 0;
        for (int other = 0; other < 81; ++other) {
            if (other != cell && (tables.row[other] == tables.row[cell] ||
                                  tables.column[other] == tables.column[cell] ||
                                  tables.box[other] == tables.box[cell])) {
                tables.peers[cell][count++] = static_cast<std::uint8_t>(other);
            }
        }
    }
    return tables;
}

inline constexpr CellTables Cells = MakeCellTables();

}  // namespace digitgen
