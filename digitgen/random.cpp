// SPDX-License-Identifier: MIT
#include "random.h"

#include "contract.h"

namespace digitgen {

namespace {

// Moves the caller's x on by a fixed odd step and returns a scrambled copy, so repeated calls on
// one variable give different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must be 1..63: 0 would shift by 64, which is undefined.
constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed, std::uint64_t set, std::uint64_t index) {
    std::uint64_t mix = seed;
    mix = SplitMix64(mix) ^ set;
    mix = SplitMix64(mix) ^ index;
    // Four successive outputs are distinct, so the state is never all zero, where Next would
    // return 0 forever.
    for (std::uint64_t& word : state_) {
        word = SplitMix64(mix);
    }
}

Random::Random(std::uint64_t seed, std::uint64_t set, std::uint64_t index, std::uint64_t attempt) {
    std::uint64_t mix = seed;
    mix = SplitMix64(mix) ^ set;
    mix = SplitMix64(mix) ^ index;
    // This extra round runs even for attempt 0, so that stream is not the three-argument one.
    mix = SplitMix64(mix) ^ attempt;
    for (std::uint64_t& word : state_) {
        word = SplitMix64(mix);
    }
}

std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Saved before state_[1] changes below.
    const std::uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    DIGIT_ASSERT(bound >= 1);  // a remainder of 0 divides by zero
    // Rejects the top few values that would make some results more likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    // For bound 10 the limit ends in 610, so the six values ending 610 to 615 are drawn again.
    std::uint64_t value = Next();
    while (value >= limit) {
        value = Next();
    }
    return static_cast<std::uint32_t>(value % bound);
}

}  // namespace digitgen
