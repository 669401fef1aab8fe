// SPDX-License-Identifier: MIT
// A batch made on several threads: the same puzzles in the same order as on
// one, and a stop, asked for or at a puzzle that cannot be made, that hands
// over nothing after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_maker.h"
#include "puzzle_text.h"

namespace digitgen {
namespace {

std::vector<std::string> Batch(const MakeRequest& request, std::uint64_t count, unsigned threads,
                               std::uint64_t stopAfter, BatchOutcome& outcome) {
    std::vector<std::string> lines;
    outcome =
        MakeBatch(request, count, threads, [&](std::uint64_t index, const digit::Board& board) {
            EXPECT_EQ(index, lines.size());
            lines.push_back(OneLineText(board));
            return lines.size() < stopAfter;
        });
    return lines;
}

// A plain grade, each puzzle made by one thread; and a technique, where
// threads share the attempts at one puzzle, more of them than puzzles.
TEST(MakeBatch, GivesThePuzzlesOfOneThreadInTheirOrder) {
    MakeRequest hard;
    hard.grade = Grade::Hard;
    hard.seed = 12;
    MakeRequest pair;
    pair.needs = Technique::NakedPair;
    pair.grade = Grade::Hard;
    pair.seed = 12;
    for (const MakeRequest& request : {hard, pair}) {
        const std::string what = request.needs ? "naked pair" : "hard";
        BatchOutcome one;
        const std::vector<std::string> alone = Batch(request, 9, 1, 100, one);
        ASSERT_EQ(alone.size(), 9U) << what;
        EXPECT_EQ(one.made, 9U) << what;
        EXPECT_FALSE(one.failed) << what;
        for (std::uint64_t index = 0; index < 9; ++index) {
            EXPECT_EQ(alone[index], OneLineText(*MakePuzzle(request, index))) << what << index;
        }
        for (const unsigned threads : {2U, 5U, 16U}) {
            BatchOutcome many;
            EXPECT_EQ(Batch(request, 9, threads, 100, many), alone) << what << threads;
            EXPECT_EQ(many.made, 9U) << what;
        }
        BatchOutcome few;
        EXPECT_EQ(Batch(request, 2, 16, 100, few),
                  std::vector<std::string>(alone.begin(), alone.begin() + 2))
            << what;
        BatchOutcome stopped;
        EXPECT_EQ(Batch(request, 9, 4, 3, stopped).size(), 3U) << what;
        EXPECT_EQ(stopped.made, 2U) << what;  // the third was taken, and the batch stopped there
        EXPECT_FALSE(stopped.failed) << what;
    }
}

// An easy puzzle never needs a move: no attempt meets the request.
TEST(MakeBatch, StopsAtAPuzzleThatCannotBeMade) {
    MakeRequest request;
    request.grade = Grade::Easy;
    request.minMoves = 1;
    request.attempts = 300;
    BatchOutcome outcome;
    EXPECT_TRUE(Batch(request, 2, 2, 100, outcome).empty());
    EXPECT_EQ(outcome.made, 0U);
    EXPECT_TRUE(outcome.failed);
}

}  // namespace
}  // namespace digitgen
