// SPDX-License-Identifier: MIT
#include "filled_cells.h"

#include <bit>

#include "cell_tables.h"

namespace digitgen {

namespace {

constexpr CellBits Union(const CellBits& a, const CellBits& b) {
    return {{a.band[0] | b.band[0], a.band[1] | b.band[1], a.band[2] | b.band[2]}};
}
constexpr CellBits Common(const CellBits& a, const CellBits& b) {
    return {{a.band[0] & b.band[0], a.band[1] & b.band[1], a.band[2] & b.band[2]}};
}
constexpr CellBits Less(const CellBits& a, const CellBits& b) {
    return {{a.band[0] & ~b.band[0], a.band[1] & ~b.band[1], a.band[2] & ~b.band[2]}};
}
constexpr bool None(const CellBits& a) {
    return (a.band[0] | a.band[1] | a.band[2]) == 0;
}

constexpr std::uint32_t BandCells = (std::uint32_t{1} << 27) - 1;
constexpr CellBits AllCells = {{BandCells, BandCells, BandCells}};
constexpr std::uint32_t RowCells = 0x1FF;                    // the first row of a band
constexpr std::uint32_t ColumnCells = 1 | 1 << 9 | 1 << 18;  // its first column
constexpr std::uint32_t BoxCells = 7 * ColumnCells;          // its first box

// The cells of a band that lie in a unit free of the set's cells: in a
// row, a column of the whole board (columns is their nine bits) or a box.
constexpr std::uint32_t InEmptyUnits(std::uint32_t band, std::uint32_t emptyColumns) {
    std::uint32_t cells = emptyColumns * ColumnCells;
    for (int row = 0; row < 3; ++row) {
        if ((band & RowCells << (9 * row)) == 0) {
            cells |= RowCells << (9 * row);
        }
    }
    const std::uint32_t rows = (band | band >> 9 | band >> 18) & RowCells;
    for (int box = 0; box < 3; ++box) {
        if ((rows & 7U << (3 * box)) == 0) {
            cells |= BoxCells << (3 * box);
        }
    }
    return cells;
}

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
        if (None(own)) {
            continue;
        }
        const CellBits others = Less(free, own);
        const std::uint32_t folded = others.band[0] | others.band[1] | others.band[2];
        const std::uint32_t emptyColumns = ~(folded | folded >> 9 | folded >> 18) & RowCells;
        for (std::size_t band = 0; band < 3; ++band) {
            singles.band[band] |= own.band[band] & InEmptyUnits(others.band[band], emptyColumns);
        }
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
