// SPDX-License-Identifier: MIT
#include "filled_cells.h"

#include <bit>

#include "cell_tables.h"

namespace digitgen {

namespace {

constexpr CellBits BitOf(int cell) {
    CellBits bits;
    (cell < 64 ? bits.low : bits.high) = std::uint64_t{1} << (cell % 64);
    return bits;
}

constexpr CellBits Union(CellBits a, CellBits b) {
    return {a.low | b.low, a.high | b.high};
}
constexpr CellBits Common(CellBits a, CellBits b) {
    return {a.low & b.low, a.high & b.high};
}
constexpr CellBits Less(CellBits a, CellBits b) {
    return {a.low & ~b.low, a.high & ~b.high};
}
constexpr bool None(CellBits a) {
    return (a.low | a.high) == 0;
}
constexpr CellBits AllCells = {~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1};

struct Masks {
    std::array<CellBits, UnitCount> unit{};
    std::array<CellBits, 81> seen{};  // the cell and its 20 peers
};

constexpr Masks MakeMasks() {
    Masks masks;
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (const std::uint8_t cell : Cells.units[static_cast<std::size_t>(unit)]) {
            masks.unit[static_cast<std::size_t>(unit)] =
                Union(masks.unit[static_cast<std::size_t>(unit)], BitOf(cell));
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        CellBits seen = BitOf(cell);
        for (const std::uint8_t peer : Cells.peers[static_cast<std::size_t>(cell)]) {
            seen = Union(seen, BitOf(peer));
        }
        masks.seen[static_cast<std::size_t>(cell)] = seen;
    }
    return masks;
}

constexpr Masks CellMasks = MakeMasks();

// The empty cells where the digit at [index] may still go.
CellBits Free(const FilledCells& cells, std::size_t index) {
    return Less(Less(AllCells, cells.filled), cells.barred[index]);
}

}  // namespace

SolutionCells::SolutionCells(const digit::Board& solution) : solution_(solution) {
    for (int cell = 0; cell < 81; ++cell) {
        CellBits& of = cellsOf_[static_cast<std::size_t>(DigitOf(cell) - 1)];
        of = Union(of, BitOf(cell));
    }
}

void SolutionCells::Fill(FilledCells& cells, CellBits fill) const {
    cells.filled = Union(cells.filled, fill);
    ForEachCell(fill, [&](int cell) {
        --cells.emptyCount;
        CellBits& barred = cells.barred[static_cast<std::size_t>(DigitOf(cell) - 1)];
        barred = Union(barred, CellMasks.seen[static_cast<std::size_t>(cell)]);
    });
}

FilledCells SolutionCells::Start(const digit::Board& board) const {
    FilledCells cells;
    CellBits given;
    for (int cell = 0; cell < 81; ++cell) {
        if (!digit::IsEmpty(board[static_cast<std::size_t>(cell)])) {
            given = Union(given, BitOf(cell));
        }
    }
    Play(cells, given);
    return cells;
}

CellBits SolutionCells::HiddenSingles(const FilledCells& cells) const {
    // A digit's free cells in a unit always include its own cell there, the
    // solution's, until that is filled: the digit is a hidden single when
    // one of the units of its empty cell has no other free cell for it.
    CellBits singles;
    for (std::size_t index = 0; index < 9; ++index) {
        const CellBits free = Free(cells, index);
        const CellBits own = Common(free, cellsOf_[index]);
        const CellBits others = Less(free, own);
        ForEachCell(own, [&](int cell) {
            for (const std::uint8_t unit : Cells.unitsOf[static_cast<std::size_t>(cell)]) {
                if (None(Common(others, CellMasks.unit[unit]))) {
                    singles = Union(singles, BitOf(cell));
                    break;
                }
            }
        });
    }
    return singles;
}

void SolutionCells::Play(FilledCells& cells, CellBits moves) const {
    Fill(cells, Less(moves, cells.filled));
    // Every cell with one candidate at once: each is the solution's digit,
    // so two of one unit never take the same one, and the cells filled are
    // those that the game's auto-fill fills, pass after pass.
    for (;;) {
        CellBits once;
        CellBits twice;
        for (std::size_t index = 0; index < 9; ++index) {
            const CellBits free = Free(cells, index);
            twice = Union(twice, Common(once, free));
            once = Union(once, free);
        }
        const CellBits single = Less(once, twice);
        if (None(single)) {
            return;
        }
        Fill(cells, single);
    }
}

digit::Board SolutionCells::BoardOf(const FilledCells& cells) const {
    digit::Board board{};
    board.fill(digit::EmptyCell);
    ForEachCell(cells.filled, [&](int cell) {
        board[static_cast<std::size_t>(cell)] = solution_[static_cast<std::size_t>(cell)];
    });
    return board;
}

}  // namespace digitgen
