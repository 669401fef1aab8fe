// SPDX-License-Identifier: MIT
// A puzzle's solution path in words, for a teacher's answer key: the steps a
// student takes with the ladder of techniques (techniques.h), one line each,
// numbered, with the technique, the cells and digits it concerns and why.
#pragma once

#include <string>
#include <vector>

#include "grading.h"

namespace digitgen {

// The lines of the path of a graded puzzle (one solution), without line
// ends: "3. hidden single: box 3 has only one place for a 7: (2, 8)". The
// auto-fill's runs are steps too: "1. auto-fill: 12 digits". Empty for a
// puzzle without exactly one solution.
std::vector<std::string> ExplainLines(const Assessment& assessment);

}  // namespace digitgen
