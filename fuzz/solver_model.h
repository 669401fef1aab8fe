// SPDX-License-Identifier: MIT
// The plain model that the solver's fuzz target checks against (the
// backtracking of digitgen/tests/plain_count.h), built apart from the
// target so that the fuzzer is not led by the model's branches.
#pragma once

#include <optional>

#include "game_state.h"

namespace digit::fuzz {

// The solutions of board up to limit, forbiddenValue kept out of
// forbiddenCell when that is 0..80; nothing when the model gave up.
std::optional<int> ModelCount(const Board& board, int limit, int forbiddenCell = -1,
                              int forbiddenValue = 0);

// Whether solution is a complete grid that obeys the rules and keeps the
// givens of board.
bool ModelSolves(const Board& solution, const Board& board);

}  // namespace digit::fuzz
