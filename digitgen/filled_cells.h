// SPDX-License-Identifier: MIT
// A board on its way to its one solution, as the set of its filled cells:
// every digit placed is the solution's, so the cells alone tell the board.
// Its hidden singles and the game's auto-fill of single candidates are bit
// operations on sets of cells, for searches that play many boards.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "game_state.h"

namespace digitgen {

// A set of cells, one bit each, by bands of three rows: cell 27 * b + k is
// bit k of band[b], so that a row is nine bits of a word and a box three
// bits in each of three rows.
struct CellBits {
    std::array<std::uint32_t, 3> band{};

    friend bool operator==(const CellBits& a, const CellBits& b) {
        return ((a.band[0] ^ b.band[0]) | (a.band[1] ^ b.band[1]) | (a.band[2] ^ b.band[2])) == 0;
    }
};

constexpr CellBits BitOf(int cell) {
    CellBits bits;
    bits.band[static_cast<std::size_t>(cell / 27)] = std::uint32_t{1} << (cell % 27);
    return bits;
}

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
    return ((smaller.band[0] & ~larger.band[0]) | (smaller.band[1] & ~larger.band[1]) |
            (smaller.band[2] & ~larger.band[2])) == 0;
}

// The cells of a set, lowest first.
template <typename Visit>
void ForEachCell(const CellBits& cells, Visit visit) {
    for (int band = 0; band < 3; ++band) {
        for (std::uint32_t word = cells.band[static_cast<std::size_t>(band)]; word != 0;
             word &= word - 1) {
            visit(27 * band + std::countr_zero(word));
        }
    }
}

}  // namespace digitgen
