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
    // One loop over the 81 cells, which the compiler keeps a loop: nine
    // unrolled copies of a row would be more code to fetch than work saved.
    // The cell's row, column and box are counted along, not divided out.
    std::size_t row = 0;
    std::size_t column = 0;
    std::size_t box = 0;
    for (int index = 0; index < 81; ++index) {
        const Cell cell = board[static_cast<std::size_t>(index)];
        if (cell >= 1 && cell <= 9) {
            const auto bit = static_cast<DigitSet>(1U << static_cast<unsigned>(cell));
            DigitSet& inRow = rows[row];
            DigitSet& inColumn = columns[column];
            DigitSet& inBox = boxes[box];
            if ((Union(Union(inRow, inColumn), inBox) & bit) != 0) {
                // One place that pairs a repeat, so that the look back is made once.
                const RuleUnit unit = (inRow & bit) != 0      ? RuleUnit::Row
                                      : (inColumn & bit) != 0 ? RuleUnit::Column
                                                              : RuleUnit::Box;
                return Pair(board, cell, index, unit);
            }
            inRow = Union(inRow, bit);
            inColumn = Union(inColumn, bit);
            inBox = Union(inBox, bit);
        }
        ++column;
        if (column == 3 || column == 6) {
            ++box;
        } else if (column == 9) {
            column = 0;
            ++row;
            box = row / 3 * 3;
        }
    }
    return std::nullopt;
}

}  // namespace digit
