// SPDX-License-Identifier: MIT
// The symmetries of the givens that puzzle books print: a map of the board
// onto itself, under which the pattern of givens stays the same. The cells
// fall into orbits, the cells that the map takes into each other: one cell,
// a pair, or four under the quarter turn.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace digitgen {

enum class Symmetry {
    None,
    HalfTurn,         // (r, c) and (10 - r, 10 - c)
    QuarterTurn,      // the four places a cell takes under quarter turns
    MirrorLeftRight,  // (r, c) and (r, 10 - c)
    MirrorUpDown,     // (r, c) and (10 - r, c)
    Diagonal,         // (r, c) and (c, r), about the diagonal from (1, 1) to (9, 9)
};

// "none", "half-turn", "quarter-turn", "mirror-left-right", "mirror-up-down",
// "diagonal".
const char* SymmetryOption(Symmetry symmetry);
[[nodiscard]] std::optional<Symmetry> SymmetryFromOption(const std::string& option);

// The cells (0..80) of the orbit of cell, cell first.
std::vector<int> Orbit(Symmetry symmetry, int cell);

// The lowest cell of each orbit, in order: one of each orbit.
std::vector<int> OrbitLeaders(Symmetry symmetry);

}  // namespace digitgen
