// SPDX-License-Identifier: MIT
// A puzzle's solution path in words, for a teacher's answer key: the steps a
// student takes with the ladder of techniques (techniques.h), one line each,
// numbered, with the technique, the cells and digits it concerns and why.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "grading.h"

namespace digitgen {

// Cells an auto-fill step lists before it shortens to a count.
inline constexpr std::size_t AutoFillListed = 10;

// The lines of the path of a graded puzzle (one solution), without line
// ends: "3. hidden single: box 3 has only one place for a 7: (2, 8)". The
// auto-fill's runs are steps too, with the digits they place in an order a
// student can follow: "1. auto-fill: (1,3)=4, (2,7)=1"; past `listed`
// digits the rest is only counted: "(1,3)=4, ..., (5,5)=9, … 31 digits".
// Empty for a puzzle without exactly one solution.
std::vector<std::string> ExplainLines(const Assessment& assessment,
                                      std::size_t listed = AutoFillListed);

// The same for the path of the fewest moves that grade counts: each move a
// hidden single, or the ladder's steps up to it where the board has none,
// with the auto-fill after each.
std::vector<std::string> FewestMovesLines(const Assessment& assessment,
                                          std::size_t listed = AutoFillListed);

// The lines of any path.
std::vector<std::string> PathLines(const SolvePath& path, std::size_t listed = AutoFillListed);

}  // namespace digitgen
