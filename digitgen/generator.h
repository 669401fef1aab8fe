// SPDX-License-Identifier: MIT
// Making puzzles of a grade: a random solved grid, then givens taken away
// one by one in random order for as long as the puzzle keeps one solution
// and stays within its grade.
#pragma once

#include <cstdint>

#include "game_state.h"
#include "grading.h"

namespace digitgen {

struct MakeRequest {
    Grade grade = Grade::Medium;
    bool symmetric = false;  // givens in pairs that a half turn maps onto each other
    std::uint64_t seed = 0;
};

// Puzzle `index` of the run: exactly one solution and the requested grade.
// The same request and index give the same puzzle everywhere.
digit::Board MakePuzzle(const MakeRequest& request, std::uint64_t index);

}  // namespace digitgen
