// SPDX-License-Identifier: MIT
// The puzzle maker's own random numbers: xoshiro256** seeded through
// SplitMix64. Only fixed-width integer arithmetic is used, and the standard
// library's distributions (whose output differs between its implementations)
// never are, so a seed gives the same numbers, and the same puzzles, on
// every platform and with every compiler.
#pragma once

#include <array>
#include <cstdint>

namespace digitgen {

class Random {
  public:
    // The stream of numbers for one puzzle: puzzle `index` of the set `set`
    // made with `seed`, so that a puzzle does not depend on how many came
    // before it, and the sets of one seed are unrelated.
    Random(std::uint64_t seed, std::uint64_t set, std::uint64_t index);
    // The stream of one attempt at that puzzle: the attempts are unrelated,
    // and one does not depend on how many came before it either.
    Random(std::uint64_t seed, std::uint64_t set, std::uint64_t index, std::uint64_t attempt);

    std::uint64_t Next();

    // A number 0..bound-1, every one equally likely; bound must be at least 1.
    std::uint32_t Below(std::uint32_t bound);

  private:
    std::array<std::uint64_t, 4> state_{};
};

}  // namespace digitgen
