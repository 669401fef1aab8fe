// SPDX-License-Identifier: MIT
#include "solver_model.h"

#include "plain_count.h"

namespace digit::fuzz {

namespace {
// Enough for the model to finish on nearly every board the fuzzer makes,
// few enough that a board it is slow on costs a run some milliseconds.
constexpr long ModelSteps = 20000;
}  // namespace

std::optional<int> ModelCount(const Board& board, int limit, int forbiddenCell,
                              int forbiddenValue) {
    return digitgen::testing::PlainCount(board, limit, ModelSteps, forbiddenCell, forbiddenValue);
}

bool ModelSolves(const Board& solution, const Board& board) {
    return digitgen::testing::SolvesBoard(solution, board);
}

}  // namespace digit::fuzz
