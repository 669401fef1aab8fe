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

// Attempts of MakePuzzle before it gives up on a request that (nearly) no
// puzzle meets, such as very many moves.
inline constexpr int MaxAttempts = 20000;

// Puzzle `index` of the run: exactly one solution, the grade (or technique)
// and the moves asked for; none when MaxAttempts found none, or when cancel
// is set (it is read between attempts). The same request and index give the
// same puzzle everywhere.
std::optional<digit::Board> MakePuzzle(const MakeRequest& request, std::uint64_t index,
                                       const std::atomic<bool>* cancel = nullptr);

}  // namespace digitgen
