#include "candidates.h"

#include <bit>

namespace digit {

namespace {

// What a set of free digits means for a hint display, worked out once for
// every one of the 512 sets of the digits 1..9.
struct FreeDigitsHint {
    CandidateText text;
    HintClass hintClass = HintClass::NoHint;
};

constexpr std::array<FreeDigitsHint, 512> MakeHintTable() {
    std::array<FreeDigitsHint, 512> table{};
    for (unsigned mask = 0; mask < table.size(); ++mask) {
        FreeDigitsHint& entry = table[mask];
        for (int digit = 1; digit <= 9; ++digit) {
            if ((mask >> (digit - 1) & 1U) != 0) {
                entry.text.chars[entry.text.length++] = static_cast<char>('0' + digit);
            }
        }
        entry.hintClass = entry.text.length >= 3   ? HintClass::NoHint
                          : entry.text.length == 0 ? HintClass::DeadEnd
                                                   : HintClass::ShowCandidates;
    }
    return table;
}

constexpr std::array<FreeDigitsHint, 512> HintTable = MakeHintTable();

// The free digits 1..9 of a set as an index 0..511 into HintTable.
constexpr unsigned FreeIndex(unsigned used) {
    return (~used & AllDigits) >> 1;
}

// The row, column and box of each cell, all 0-based.
struct CellUnits {
    std::uint8_t row;
    std::uint8_t column;
    std::uint8_t box;
};

constexpr std::array<CellUnits, 81> MakeUnitTable() {
    std::array<CellUnits, 81> table{};
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            table[CellIndex(row, column)] = {static_cast<std::uint8_t>(row - 1),
                                             static_cast<std::uint8_t>(column - 1),
                                             static_cast<std::uint8_t>(BoxIndex(row, column))};
        }
    }
    return table;
}

constexpr std::array<CellUnits, 81> UnitTable = MakeUnitTable();

unsigned UsedDigitsOf(const GameState& game, const CellUnits& units) {
    return static_cast<unsigned>(game.rowSets[units.row]) | game.columnSets[units.column] |
           game.boxSets[units.box];
}

}  // namespace

std::uint8_t CandidateScan(DigitSet set, CandidateText& text) {
    text = HintTable[FreeIndex(set)].text;
    return static_cast<std::uint8_t>(9 - text.length);
}

HintClass HintRule(std::uint8_t usedCount, const CandidateText& text) {
    if (usedCount <= 6) {
        return HintClass::NoHint;
    }
    return text.length == 0 ? HintClass::DeadEnd : HintClass::ShowCandidates;
}

void ScanHints(const GameState& game, HintBoard& hints, std::uint8_t& gameActive) {
    bool deadEnd = false;
    for (std::size_t index = 0; index < hints.size(); ++index) {
        CellHint& hint = hints[index];
        hint.cell = game.board[index];
        if (!IsEmpty(hint.cell)) {
            continue;
        }
        const FreeDigitsHint& entry = HintTable[FreeIndex(UsedDigitsOf(game, UnitTable[index]))];
        hint.hintClass = entry.hintClass;
        hint.candidates = entry.text;
        deadEnd |= entry.hintClass == HintClass::DeadEnd;
    }
    gameActive = deadEnd ? 0 : 1;
}

void FillSingles(GameState& game) {
    // The empty cells in scan order. A pass visits them in that order and
    // keeps the ones it leaves empty, so the next pass visits exactly the
    // cells that a pass over the whole board would find empty.
    std::array<std::uint8_t, 81> empty;  // NOLINT: only the first count entries are read
    std::size_t count = 0;
    for (std::size_t index = 0; index < game.board.size(); ++index) {
        if (IsEmpty(game.board[index])) {
            empty[count++] = static_cast<std::uint8_t>(index);
        }
    }
    bool placedInPass = true;
    while (placedInPass) {
        placedInPass = false;
        std::size_t kept = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const std::uint8_t index = empty[k];
            const CellUnits& units = UnitTable[index];
            const unsigned free = ~UsedDigitsOf(game, units) & AllDigits;
            // One bit set: exactly one candidate. No candidate or two and
            // more leave the cell empty for the next pass.
            if (free == 0 || (free & (free - 1)) != 0) {
                empty[kept++] = index;
                continue;
            }
            // As PlaceDigit does: the cell, the three sets and the count at once.
            game.board[index] = static_cast<Cell>(std::countr_zero(free));
            const auto digitBit = static_cast<DigitSet>(free);
            game.rowSets[units.row] |= digitBit;
            game.columnSets[units.column] |= digitBit;
            game.boxSets[units.box] |= digitBit;
            --game.emptyCount;
            placedInPass = true;
        }
        count = kept;
    }
}

}  // namespace digit
