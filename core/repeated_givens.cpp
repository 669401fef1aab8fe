// SPDX-License-Identifier: MIT
#include "repeated_givens.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "contract.h"

namespace digit {

namespace {

// The digits seen so far in each unit of one kind, one bit a digit: 54
// bytes for the three kinds, where a table of first cells would be a
// kilobyte to fill before the scan. Where a digit turns up again, the
// earlier cell is found by looking back through the unit.
using SeenDigits = std::array<DigitSet, 9>;

// The cell of the unit's only earlier given of the digit: an earlier
// second one would have been reported when it was reached.
int EarlierCell(const Board& board, int index, Cell digit, RuleUnit unit) {
    const int row = index / 9;
    const int column = index % 9;
    for (int earlier = 0; earlier < index; ++earlier) {
        const int earlierRow = earlier / 9;
        const int earlierColumn = earlier % 9;
        const bool shared = unit == RuleUnit::Row ? earlierRow == row
                            : unit == RuleUnit::Column
                                ? earlierColumn == column
                                : earlierRow / 3 == row / 3 && earlierColumn / 3 == column / 3;
        if (shared && board[static_cast<std::size_t>(earlier)] == digit) {
            return earlier;
        }
    }
    DIGIT_ASSERT(false);
    return index;
}

RepeatedGiven Pair(const Board& board, int digit, int second, RuleUnit unit) {
    const int first = EarlierCell(board, second, static_cast<Cell>(digit), unit);
    return RepeatedGiven{digit, first / 9 + 1, first % 9 + 1, second / 9 + 1, second % 9 + 1, unit};
}

}  // namespace

std::optional<RepeatedGiven> FindRepeatedGiven(const Board& board) {
    SeenDigits rows{};
    SeenDigits columns{};
    SeenDigits boxes{};
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const int index = CellIndex(row, column);
            const Cell cell = board[static_cast<std::size_t>(index)];
            if (cell < 1 || cell > 9) {
                continue;
            }
            const int digit = static_cast<std::uint8_t>(cell);  // 1..9 here
            DigitSet& inRow = rows[static_cast<std::size_t>(row - 1)];
            DigitSet& inColumn = columns[static_cast<std::size_t>(column - 1)];
            DigitSet& inBox = boxes[static_cast<std::size_t>(BoxIndex(row, column))];
            if (Contains(inRow, digit)) {
                return Pair(board, digit, index, RuleUnit::Row);
            }
            if (Contains(inColumn, digit)) {
                return Pair(board, digit, index, RuleUnit::Column);
            }
            if (Contains(inBox, digit)) {
                return Pair(board, digit, index, RuleUnit::Box);
            }
            inRow = Include(inRow, digit);
            inColumn = Include(inColumn, digit);
            inBox = Include(inBox, digit);
        }
    }
    return std::nullopt;
}

}  // namespace digit
