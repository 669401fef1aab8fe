// SPDX-License-Identifier: MIT
// A batch of puzzles of one request, made on several threads and handed
// over in their order as each is ready: puzzle k of a batch is the same on
// any number of threads, since each puzzle's stream depends on its index
// alone (generator.h).
#pragma once

#include <cstdint>
#include <functional>

#include "game_state.h"
#include "generator.h"

namespace digitgen {

struct BatchOutcome {
    std::uint64_t made = 0;  // puzzles handed over, from the first
    bool failed = false;     // puzzle `made` could not be made
};

// Makes puzzles 0..count-1 of request with `threads` threads (at least one)
// and hands each to take in order on the calling thread; take gives false
// to stop the batch. The batch also stops at the first puzzle that cannot
// be made; the threads still making later ones are cancelled.
[[nodiscard]] BatchOutcome MakeBatch(
    const MakeRequest& request, std::uint64_t count, unsigned threads,
    const std::function<bool(std::uint64_t index, const digit::Board& board)>& take);

}  // namespace digitgen
