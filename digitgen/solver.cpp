// SPDX-License-Identifier: MIT
#include "solver.h"

#include <array>
#include <bit>
#include <cstdint>

#include "cell_tables.h"

namespace digitgen {

namespace {

using digit::DigitSet;

// Digits in a set of free digits; a table, since not every target has a
// population-count instruction.
constexpr std::array<std::uint8_t, 1024> MakeDigitCounts() {
    std::array<std::uint8_t, 1024> counts{};
    for (unsigned set = 0; set < 1024; ++set) {
        counts[set] = static_cast<std::uint8_t>(std::popcount(set));
    }
    return counts;
}
constexpr std::array<std::uint8_t, 1024> DigitCounts = MakeDigitCounts();

// The digits of each row, column and box, and the list of empty cells.
struct Search {
    std::array<DigitSet, 9> rows{};
    std::array<DigitSet, 9> columns{};
    std::array<DigitSet, 9> boxes{};
    digit::Board board{};
    std::array<std::uint8_t, 81> empty{};
    int emptyCount = 0;
    int forbiddenCell = -1;  // a cell that may not take forbiddenDigit
    DigitSet forbiddenDigit = 0;

    DigitSet Free(int cell) const {
        const DigitSet free = digit::FreeDigits(static_cast<DigitSet>(
            rows[Cells.row[cell]] | columns[Cells.column[cell]] | boxes[Cells.box[cell]]));
        return cell == forbiddenCell ? static_cast<DigitSet>(free & ~forbiddenDigit) : free;
    }
    void Toggle(int cell, DigitSet bit) {
        rows[Cells.row[cell]] ^= bit;
        columns[Cells.column[cell]] ^= bit;
        boxes[Cells.box[cell]] ^= bit;
    }
};

// False when a given repeats a digit in its row, column or box.
bool Start(const digit::Board& board, Search& search) {
    search.board = board;
    for (int cell = 0; cell < 81; ++cell) {
        const digit::Cell value = board[cell];
        if (value < 1 || value > 9) {
            search.board[cell] = digit::EmptyCell;
            search.empty[search.emptyCount++] = static_cast<std::uint8_t>(cell);
            continue;
        }
        const auto bit = static_cast<DigitSet>(1U << value);
        if ((search.Free(cell) & bit) == 0) {
            return false;
        }
        search.Toggle(cell, bit);
    }
    return true;
}

// The digits that already stand in unit u (rows, then columns, then boxes).
DigitSet Standing(const Search& search, int unit) {
    return unit < 9    ? search.rows[unit]
           : unit < 18 ? search.columns[unit - 9]
                       : search.boxes[unit - 18];
}

void Count(Search& search, int limit, int& found, digit::Board* solution) {
    if (search.emptyCount == 0) {
        if (found == 0 && solution != nullptr) {
            *solution = search.board;
        }
        ++found;
        return;
    }
    // Branch on the empty cell with the fewest free digits...
    std::array<DigitSet, 81> free{};
    int bestSlot = 0;
    DigitSet bestFree = 0;
    int fewest = 10;
    for (int slot = 0; slot < search.emptyCount; ++slot) {
        const int cell = search.empty[slot];
        free[cell] = search.Free(cell);
        const int count = DigitCounts[free[cell]];
        if (count < fewest) {
            if (count == 0) {
                return;
            }
            fewest = count;
            bestSlot = slot;
            bestFree = free[cell];
            if (count == 1) {
                break;
            }
        }
    }
    // ...unless a digit has one free cell left in some unit, which is then
    // the only branch; a digit with no free cell left ends the branch.
    if (fewest > 1) {
        for (int unit = 0; unit < 27; ++unit) {
            DigitSet once = 0;
            DigitSet twice = 0;
            for (const std::uint8_t cell : Cells.units[unit]) {
                twice |= static_cast<DigitSet>(once & free[cell]);
                once |= free[cell];
            }
            if (static_cast<DigitSet>(once | Standing(search, unit)) != digit::AllDigits) {
                return;
            }
            const auto single = static_cast<DigitSet>(once & ~twice);
            if (single == 0) {
                continue;
            }
            const auto bit = static_cast<DigitSet>(single & -single);
            for (const std::uint8_t cell : Cells.units[unit]) {
                if ((free[cell] & bit) != 0) {
                    for (int slot = 0; slot < search.emptyCount; ++slot) {
                        if (search.empty[slot] == cell) {
                            bestSlot = slot;
                        }
                    }
                    break;
                }
            }
            bestFree = bit;
            break;
        }
    }
    const int last = search.emptyCount - 1;
    const std::uint8_t cell = search.empty[bestSlot];
    search.empty[bestSlot] = search.empty[last];
    search.empty[last] = cell;
    search.emptyCount = last;
    for (DigitSet rest = bestFree; rest != 0 && found < limit; rest &= rest - 1) {
        const auto bit = static_cast<DigitSet>(rest & -rest);
        search.Toggle(cell, bit);
        search.board[cell] = static_cast<digit::Cell>(std::countr_zero(static_cast<unsigned>(bit)));
        Count(search, limit, found, solution);
        search.board[cell] = digit::EmptyCell;
        search.Toggle(cell, bit);
    }
    search.emptyCount = last + 1;
    search.empty[last] = search.empty[bestSlot];
    search.empty[bestSlot] = cell;
}

}  // namespace

int CountSolutions(const digit::Board& board, int limit, digit::Board* solution) {
    Search search;
    if (!Start(board, search)) {
        return 0;
    }
    int found = 0;
    Count(search, limit, found, solution);
    return found;
}

bool HasSolutionWithout(const digit::Board& board, int cell, digit::Cell value) {
    Search search;
    if (!Start(board, search)) {
        return false;
    }
    search.forbiddenCell = cell;
    search.forbiddenDigit = static_cast<DigitSet>(1U << value);
    int found = 0;
    Count(search, 1, found, nullptr);
    return found > 0;
}

bool SolvedBySingles(const digit::Board& board, bool hiddenSingles) {
    Search search;
    if (!Start(board, search)) {
        return false;
    }
    auto place = [&search](int cell, DigitSet bit) {
        search.Toggle(cell, bit);
        search.board[cell] = static_cast<digit::Cell>(std::countr_zero(static_cast<unsigned>(bit)));
    };
    bool placed = true;
    while (placed && search.emptyCount > 0) {
        placed = false;
        // Naked singles: a cell with one free digit.
        for (int slot = 0; slot < search.emptyCount;) {
            const int cell = search.empty[slot];
            const DigitSet free = search.Free(cell);
            if (free == 0) {
                return false;
            }
            if ((free & (free - 1)) == 0) {
                place(cell, free);
                search.empty[slot] = search.empty[--search.emptyCount];
                placed = true;
            } else {
                ++slot;
            }
        }
        if (placed || !hiddenSingles) {
            continue;
        }
        // Hidden singles: a digit free in exactly one cell of a unit. Every
        // unit is swept once; what one placement changes, the units after
        // it already see.
        for (const auto& unit : Cells.units) {
            DigitSet once = 0;
            DigitSet twice = 0;
            for (const std::uint8_t cell : unit) {
                if (digit::IsEmpty(search.board[cell])) {
                    const DigitSet free = search.Free(cell);
                    twice |= static_cast<DigitSet>(once & free);
                    once |= free;
                }
            }
            for (auto single = static_cast<DigitSet>(once & ~twice); single != 0;
                 single &= static_cast<DigitSet>(single - 1)) {
                const auto bit = static_cast<DigitSet>(single & -single);
                for (const std::uint8_t cell : unit) {
                    if (digit::IsEmpty(search.board[cell]) && (search.Free(cell) & bit) != 0) {
                        place(cell, bit);
                        placed = true;
                        break;
                    }
                }
            }
        }
        int kept = 0;
        for (int slot = 0; slot < search.emptyCount; ++slot) {
            if (digit::IsEmpty(search.board[search.empty[slot]])) {
                search.empty[kept++] = search.empty[slot];
            }
        }
        search.emptyCount = kept;
    }
    return search.emptyCount == 0;
}

}  // namespace digitgen
