// SPDX-License-Identifier: MIT
#include "repeated_givens.h"

#include <array>
#include <cstdint>

namespace digit {

namespace {

// For each unit of one kind and each digit, the cell index of the first
// given of that digit seen in the unit, or -1.
using FirstSeen = std::array<std::array<int, 10>, 9>;

constexpr FirstSeen NoneSeen() {
    FirstSeen seen{};
    for (auto& unit : seen) {
        unit.fill(-1);
    }
    return seen;
}

RepeatedGiven Pair(int digit, int first, int second, RuleUnit unit) {
    return RepeatedGiven{digit, first / 9 + 1, first % 9 + 1, second / 9 + 1, second % 9 + 1, unit};
}

}  // namespace

std::optional<RepeatedGiven> FindRepeatedGiven(const Board& board) {
    FirstSeen rows = NoneSeen();
    FirstSeen columns = NoneSeen();
    FirstSeen boxes = NoneSeen();
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const int index = CellIndex(row, column);
            const Cell cell = board[static_cast<std::size_t>(index)];
            if (cell < 1 || cell > 9) {
                continue;
            }
            const int digit = static_cast<std::uint8_t>(cell);  // 1..9 here
            const auto d = static_cast<std::size_t>(digit);
            int& inRow = rows[static_cast<std::size_t>(row - 1)][d];
            int& inColumn = columns[static_cast<std::size_t>(column - 1)][d];
            int& inBox = boxes[static_cast<std::size_t>(BoxIndex(row, column))][d];
            if (inRow >= 0) {
                return Pair(digit, inRow, index, RuleUnit::Row);
            }
            if (inColumn >= 0) {
                return Pair(digit, inColumn, index, RuleUnit::Column);
            }
            if (inBox >= 0) {
                return Pair(digit, inBox, index, RuleUnit::Box);
            }
            inRow = inColumn = inBox = index;
        }
    }
    return std::nullopt;
}

}  // namespace digit
