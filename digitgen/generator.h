// SPDX-License-Identifier: MIT
// Making puzzles of a grade: a random solved grid, then givens taken away
// one by one in random order (with a symmetry, an orbit of the symmetry at
// a time) for as long as the puzzle keeps one solution and the techniques it
// needs stay within those asked for.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "game_state.h"
#include "grading.h"
#include "symmetry.h"
#include "techniques.h"

namespace digitgen {

// Attempts at a puzzle before MakePuzzle gives up on a request that (nearly)
// no puzzle meets. The rarest rungs take a few thousand attempts a puzzle.
inline constexpr std::uint64_t MaxAttempts = 100000;

struct MakeRequest {
    Grade grade = Grade::Medium;
    std::optional<Technique> needs;      // exactly this hardest technique, whatever the grade
    bool allowGuessing = false;          // hard may need trial and error
    int minMoves = 0;                    // at least this many moves in the games
    Symmetry symmetry = Symmetry::None;  // of the pattern of givens
    // The techniques the class knows: made puzzles are solved with them
    // alone, and with --needs not without that one.
    TechniqueSet techniques = AllTechniques;
    std::uint64_t seed = 0;
    std::uint64_t attempts = MaxAttempts;  // at one puzzle before giving up on it

    // Everything but the seed that selects the set of puzzles: one seed
    // makes unrelated sets for different requests.
    std::uint64_t SetKey() const;
};

// The most moves that --min-moves may ask of puzzles of a grade: beyond
// them puzzles are too rare to make in good time (with 15 threads, 100
// medium puzzles of 16 moves take about 15 s, of 17 about 22 s; 100 hard
// ones of 22 moves about 11 s, and 25 of 24 moves already 11 s). Easy
// puzzles need no moves.
int MostMinMoves(Grade grade);

// Puzzle `index` of the run: exactly one solution, the grade (or technique)
// and the moves asked for; none when request.attempts found none, or when
// cancel is set (it is read between attempts). The same request and index
// give the same puzzle everywhere.
[[nodiscard]] std::optional<digit::Board> MakePuzzle(const MakeRequest& request,
                                                     std::uint64_t index,
                                                     const std::atomic<bool>* cancel = nullptr);

// Whether each attempt at a puzzle of the request draws from a stream of its
// own (a rare technique, or moves), so that several threads can share the
// attempts at one puzzle: its puzzle is that of the first attempt that meets
// the request, as MakePuzzle makes it. The plain grades, which seldom take
// more than a few attempts, keep the one stream a puzzle that they had.
bool DrawsEachAttempt(const MakeRequest& request);

// Attempt `attempt` at puzzle `index` of a request that DrawsEachAttempt:
// the puzzle when it meets the request.
[[nodiscard]] std::optional<digit::Board> MakeAttempt(const MakeRequest& request,
                                                      std::uint64_t index, std::uint64_t attempt);

}  // namespace digitgen
