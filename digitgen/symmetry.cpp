// SPDX-License-Identifier: MIT
#include "symmetry.h"

#include <algorithm>
#include <array>

namespace digitgen {

namespace {

// Translates symmetries to and from their option names and groups the 81 cells into orbits. Orbit
// applies Image until it is back at its start, and OrbitLeaders keeps each cell that is the lowest
// of its own orbit. Names must stay in the order of the enum, because SymmetryOption uses the
// value as its index.
struct Named {
    Symmetry symmetry;
    const char* option;
};

constexpr std::array<Named, 6> Names = {{
    {Symmetry::None, "none"},
    {Symmetry::HalfTurn, "half-turn"},
    {Symmetry::QuarterTurn, "quarter-turn"},
    {Symmetry::MirrorLeftRight, "mirror-left-right"},
    {Symmetry::MirrorUpDown, "mirror-up-down"},
    {Symmetry::Diagonal, "diagonal"},
}};

// The cell that the map takes cell to; the quarter turn goes clockwise.
int Image(Symmetry symmetry, int cell) {
    const int row = cell / 9;
    const int column = cell % 9;
    switch (symmetry) {
        case Symmetry::None:
            return cell;
        case Symmetry::HalfTurn:
            return 80 - cell;
        case Symmetry::QuarterTurn:
            // Cell 1 (row 0, column 1) goes to 1 * 9 + 8 = 17, then to 79, to 63 and back to 1.
            return column * 9 + (8 - row);
        case Symmetry::MirrorLeftRight:
            return row * 9 + (8 - column);
        case Symmetry::MirrorUpDown:
            return (8 - row) * 9 + column;
        case Symmetry::Diagonal:
            return column * 9 + row;
    }
    return cell;
}

}  // namespace

const char* SymmetryOption(Symmetry symmetry) {
    return Names[static_cast<std::size_t>(symmetry)].option;
}

std::optional<Symmetry> SymmetryFromOption(const std::string& option) {
    for (const Named& named : Names) {
        if (option == named.option) {
            return named.symmetry;
        }
    }
    return std::nullopt;
}

std::vector<int> Orbit(Symmetry symmetry, int cell) {
    std::vector<int> cells = {cell};
    // Image is one-to-one, so the walk comes back to cell; the centre, 40, maps to itself and is
    // alone in its orbit.
    for (int next = Image(symmetry, cell); next != cell; next = Image(symmetry, next)) {
        cells.push_back(next);
    }
    return cells;
}

std::vector<int> OrbitLeaders(Symmetry symmetry) {
    std::vector<int> leaders;
    for (int cell = 0; cell < 81; ++cell) {
        const std::vector<int> orbit = Orbit(symmetry, cell);
        if (*std::min_element(orbit.begin(), orbit.end()) == cell) {
            leaders.push_back(cell);
        }
    }
    return leaders;
}

}  // namespace digitgen
