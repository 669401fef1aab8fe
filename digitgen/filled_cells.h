// SPDX-License-Identifier: MIT
// A board on its way to its one solution, as the set of its filled cells:
// every digit placed is the solution's, so the cells alone tell the board.
// Its hidden singles and the game's auto-fill of single candidates are bit
// operations on sets of cells, for searches that play many boards.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game_state.h"

namespace digitgen {

// A set of cells, one bit each: cells 0..63 in low, 64..80 in high.
struct CellBits {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    friend bool operator==(const CellBits&, const CellBits&) = default;
};

struct FilledCells {
    CellBits filled;
    std::array<CellBits, 9> barred{};  // of digit 1..9 at [digit - 1]: cells that see it placed
    int emptyCount = 81;
};

// The solution a board is on its way to, and what follows from it.
class SolutionCells {
  public:
    explicit SolutionCells(const digit::Board& solution);

    // board's digits all stand in the solution; with the auto-fill run.
    FilledCells Start(const digit::Board& board) const;
    // The cells whose digit is a hidden single: a digit with one free cell
    // left in a row, column or box.
    CellBits HiddenSingles(const FilledCells& cells) const;
    // Fills the cells given with the solution's digits, then runs the
    // auto-fill: cells with one candidate, until none is left.
    void Play(FilledCells& cells, CellBits moves) const;
    digit::Board BoardOf(const FilledCells& cells) const;
    int DigitOf(int cell) const { return solution_[static_cast<std::size_t>(cell)]; }

  private:
    digit::Board solution_;
    std::array<CellBits, 9> cellsOf_{};  // the cells of digit 1..9 at [digit - 1]
    void Fill(FilledCells& cells, CellBits fill) const;
};

inline bool Holds(const CellBits& larger, const CellBits& smaller) {
    return (smaller.low & ~larger.low) == 0 && (smaller.high & ~larger.high) == 0;
}

// The cells of a set, lowest first.
template <typename Visit>
void ForEachCell(CellBits cells, Visit visit) {
    for (std::uint64_t word = cells.low; word != 0; word &= word - 1) {
        visit(std::countr_zero(word));
    }
    for (std::uint64_t word = cells.high; word != 0; word &= word - 1) {
        visit(64 + std::countr_zero(word));
    }
}

}  // namespace digitgen
