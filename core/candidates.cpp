// SPDX-License-Identifier: MIT
#include "candidates.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace digit {

namespace {

// The hint of an empty cell for each of the 512 sets of used digits 1..9,
// entry u for the set whose digit d is used when bit d - 1 of u is set.
constexpr std::array<CellHint, 512> MakeHintTable() {
    std::array<CellHint, 512> table{};
    for (unsigned used = 0; used < table.size(); ++used) {
        CellHint& hint = table[used];
        CandidateText& text = hint.candidates;
        for (int digit = 1; digit <= 9; ++digit) {
            if ((used >> (digit - 1) & 1U) == 0) {
                text.chars[text.length++] = static_cast<char>('0' + digit);
            }
        }
        hint.hintClass = HintRule(static_cast<std::uint8_t>(9 - text.length), text);
    }
    return table;
}

constexpr std::array<CellHint, 512> HintTable = MakeHintTable();

// The digits 1..9 of a set as an index 0..511 into HintTable; bits 0 and
// 10..15 are dropped.
constexpr unsigned UsedIndex(unsigned used) {
    return (used & AllDigits) >> 1;
}

// The 27 digit sets of a game in one array: the rows, the columns, the boxes.
constexpr std::uint8_t ColumnSlot = 9;
constexpr std::uint8_t BoxSlot = 18;
using UnitSets = std::array<DigitSet, 27>;

// The slots of a cell's row, column and box in UnitSets.
struct alignas(4) CellSlots {  // 4 bytes: an entry is found with one scaled index
    std::uint8_t row;
    std::uint8_t column;
    std::uint8_t box;
};

constexpr std::array<CellSlots, 81> MakeSlotTable() {
    std::array<CellSlots, 81> table{};
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            table[CellIndex(row, column)] = {
                static_cast<std::uint8_t>(row - 1),
                static_cast<std::uint8_t>(ColumnSlot + column - 1),
                static_cast<std::uint8_t>(BoxSlot + BoxIndex(row, column))};
        }
    }
    return table;
}

constexpr std::array<CellSlots, 81> SlotTable = MakeSlotTable();

// Cells 0..63 and 64..80 of the board, one bit each.
using PeerBits = std::array<std::uint64_t, 2>;

// The nine cells of each unit, indexed like UnitSets: a cell's 20 peers are
// the cells of its three units but itself. 27 entries are 7 cache lines, a
// table of each cell's peers would be 21.
constexpr std::array<PeerBits, 27> MakeUnitCellTable() {
    std::array<PeerBits, 27> table{};
    for (std::size_t cell = 0; cell < 81; ++cell) {
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
        const CellSlots& slots = SlotTable[cell];
        table[slots.row][cell >> 6] |= bit;
        table[slots.column][cell >> 6] |= bit;
        table[slots.box][cell >> 6] |= bit;
    }
    return table;
}

constexpr std::array<PeerBits, 27> UnitCellTable = MakeUnitCellTable();

// The cells of the three units of a cell, the cell among them.
constexpr std::uint64_t UnitCells(const CellSlots& slots, std::size_t word) {
    return UnitCellTable[slots.row][word] | UnitCellTable[slots.column][word] |
           UnitCellTable[slots.box][word];
}

UnitSets GatherSets(const RowSets& rowSets, const ColumnSets& columnSets, const BoxSets& boxSets) {
    UnitSets sets{};
    std::copy(rowSets.begin(), rowSets.end(), sets.begin());
    std::copy(columnSets.begin(), columnSets.end(), sets.begin() + ColumnSlot);
    std::copy(boxSets.begin(), boxSets.end(), sets.begin() + BoxSlot);
    return sets;
}

void ScatterSets(const UnitSets& sets, RowSets& rowSets, ColumnSets& columnSets, BoxSets& boxSets) {
    std::copy_n(sets.begin(), 9, rowSets.begin());
    std::copy_n(sets.begin() + ColumnSlot, 9, columnSets.begin());
    std::copy_n(sets.begin() + BoxSlot, 9, boxSets.begin());
}

unsigned UsedDigitsOf(const UnitSets& sets, const CellSlots& slots) {
    return static_cast<unsigned>(sets[slots.row]) | sets[slots.column] | sets[slots.box];
}

}  // namespace

std::uint8_t CandidateScan(DigitSet set, CandidateText& text) {
    text = HintTable[UsedIndex(set)].candidates;
    return static_cast<std::uint8_t>(9 - text.length);
}

bool ScanHints(const GameState& game, HintBoard& hints) {
    // Band by band and row by row, the nine cells of a row written out, so
    // that each set is looked up once for the cells that share it.
    //
    // The classes of the empty cells, or-ed: NoHint is 0 and ShowCandidates
    // 1, so the bit of DeadEnd (2) is set exactly when some cell is one.
    static_assert(static_cast<unsigned>(HintClass::NoHint) == 0 &&
                  static_cast<unsigned>(HintClass::ShowCandidates) == 1 &&
                  static_cast<unsigned>(HintClass::DeadEnd) == 2);
    unsigned classes = 0;
    const auto hintCell = [&](std::size_t index, unsigned used) {
        const Cell cell = game.board()[index];
        if (!IsEmpty(cell)) {
            hints[index].cell = cell;
            return;
        }
        const CellHint& hint = HintTable[UsedIndex(used)];
        std::memcpy(&hints[index], &hint, sizeof hint);  // the whole 16 bytes at once
        classes |= static_cast<unsigned>(hint.hintClass);
    };
    const ColumnSets& columns = game.columnSets();
    for (std::size_t band = 0; band < 3; ++band) {
        const unsigned leftBox = game.boxSets()[band * 3];
        const unsigned middleBox = game.boxSets()[band * 3 + 1];
        const unsigned rightBox = game.boxSets()[band * 3 + 2];
        for (std::size_t row = band * 3; row < band * 3 + 3; ++row) {
            const std::size_t first = row * 9;
            const unsigned rowSet = game.rowSets()[row];
            const unsigned left = rowSet | leftBox;
            const unsigned middle = rowSet | middleBox;
            const unsigned right = rowSet | rightBox;
            hintCell(first + 0, left | columns[0]);
            hintCell(first + 1, left | columns[1]);
            hintCell(first + 2, left | columns[2]);
            hintCell(first + 3, middle | columns[3]);
            hintCell(first + 4, middle | columns[4]);
            hintCell(first + 5, middle | columns[5]);
            hintCell(first + 6, right | columns[6]);
            hintCell(first + 7, right | columns[7]);
            hintCell(first + 8, right | columns[8]);
        }
    }
    return (classes & static_cast<unsigned>(HintClass::DeadEnd)) == 0;
}

void FillSingles(GameState& game) {
    // The cells still to look at in this pass or the next, one bit each:
    // every empty cell at first, then only the peers of each placed digit,
    // since a cell's candidates change only when one of its 20 peers gets a
    // digit; any other cell would give the answer of its last visit, which
    // left it empty. A pass takes the cells in scan order, each at most
    // once: a peer after the cell just placed is visited in the same pass,
    // one before it waits for the next, as in a pass over the whole board.
    PeerBits empty = {0, 0};
    for (std::size_t cell = 0; cell < 81; ++cell) {
        if (IsEmpty(game.board_[cell])) {
            empty[cell >> 6] |= std::uint64_t{1} << (cell & 63);
        }
    }
    PeerBits pending = empty;
    UnitSets sets = GatherSets(game.rowSets_, game.columnSets_, game.boxSets_);
    bool placedInPass = true;
    while (placedInPass) {
        placedInPass = false;
        for (std::size_t word = 0; word < 2; ++word) {
            std::uint64_t ahead = ~std::uint64_t{0};  // the bits after the last cell visited
            for (;;) {
                const std::uint64_t due = pending[word] & ahead;
                if (due == 0) {
                    break;
                }
                const int bit = std::countr_zero(due);
                ahead = ~((std::uint64_t{2} << bit) - 1);  // 0 after bit 63
                pending[word] &= ~(std::uint64_t{1} << bit);
                const std::size_t cell = word * 64 + static_cast<std::size_t>(bit);
                const CellSlots& slots = SlotTable[cell];
                const unsigned free = ~UsedDigitsOf(sets, slots) & AllDigits;
                // One bit set: exactly one candidate. No candidate or two and
                // more leave the cell empty.
                if (free == 0 || (free & (free - 1)) != 0) {
                    continue;
                }
                // As PlaceDigit does: the cell, the three sets and the count at once.
                game.board_[cell] = static_cast<Cell>(std::countr_zero(free));
                const auto digitBit = static_cast<DigitSet>(free);
                sets[slots.row] |= digitBit;
                sets[slots.column] |= digitBit;
                sets[slots.box] |= digitBit;
                --game.emptyCount_;
                // The cell itself is no longer empty, so only its peers remain.
                empty[word] &= ~(std::uint64_t{1} << bit);
                pending[0] |= UnitCells(slots, 0) & empty[0];
                pending[1] |= UnitCells(slots, 1) & empty[1];
                placedInPass = true;
            }
        }
    }
    ScatterSets(sets, game.rowSets_, game.columnSets_, game.boxSets_);
}

}  // namespace digit
