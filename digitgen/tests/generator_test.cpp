// SPDX-License-Identifier: MIT
// Making puzzles: unique, of the grade asked for, the same for a seed on
// every platform; and the random numbers the maker draws.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "generator.h"
#include "grading.h"
#include "random.h"

#include "boards.h"

namespace digitgen {
namespace {

using digit::Board;

// Made puzzles have exactly one solution and the grade asked for, also with
// symmetry; a board with two solutions never comes out.
TEST(Generator, MakesUniquePuzzlesOfTheGradeAskedFor) {
    for (const Grade grade : {Grade::Easy, Grade::Medium, Grade::Hard}) {
        for (const bool symmetric : {false, true}) {
            const MakeRequest request{grade, symmetric, 20261222};
            std::set<std::string> distinct;
            for (std::uint64_t index = 0; index < 12; ++index) {
                const Board board = MakePuzzle(request, index);
                const Assessment assessment = Assess(board);
                const std::string where = std::string(GradeName(grade)) +
                                          (symmetric ? " symmetric #" : " #") +
                                          std::to_string(index);
                ASSERT_EQ(assessment.solutions, 1) << where;
                ASSERT_TRUE(assessment.grade) << where;
                EXPECT_EQ(*assessment.grade, grade) << where;
                EXPECT_EQ(assessment.deadEndRow, 0) << where;
                if (symmetric) {
                    for (int cell = 0; cell < 81; ++cell) {
                        EXPECT_EQ(digit::IsEmpty(board[cell]), digit::IsEmpty(board[80 - cell]))
                            << where << " cell " << cell;
                    }
                }
                distinct.insert(OneLineText(board));
            }
            EXPECT_EQ(distinct.size(), 12U);
        }
    }
}

// The same seed gives the same puzzles on every platform: these are the
// puzzles of seed 1, recorded once; a change of the generator shows here.
TEST(Generator, SameSeedGivesTheRecordedPuzzles) {
    const struct {
        Grade grade;
        bool symmetric;
        std::uint64_t index;
        const char* line;
    } recorded[] = {
        {Grade::Easy, false, 0,
         ".3.8.........9.8.6.75.61.9.967.1.4......3.2..4....7.8....1.9.....2....58..8......"},
        {Grade::Medium, false, 0,
         ".3.8.........9.8.6.75..1.9.96..1.4........2..4....7......1.9.....2.4..58..8......"},
        {Grade::Hard, false, 0,
         "2....6.5.........4......2...93..2...7......42.4.159.......6...8...4..13...12.7..9"},
        {Grade::Hard, true, 3,
         ".8.3....63.....18.16.5......9..5.4..7.8...5.9..3.9..6......9.15.36.....84....2.3."},
    };
    for (const auto& r : recorded) {
        const Board board = MakePuzzle({r.grade, r.symmetric, 1}, r.index);
        EXPECT_EQ(OneLineText(board), r.line)
            << GradeName(r.grade) << (r.symmetric ? " symmetric" : "");
        EXPECT_EQ(OneLineText(MakePuzzle({r.grade, r.symmetric, 1}, r.index)), OneLineText(board));
    }
    EXPECT_NE(OneLineText(MakePuzzle({Grade::Easy, false, 1}, 0)),
              OneLineText(MakePuzzle({Grade::Easy, false, 2}, 0)));
}

TEST(Random, IsTheRecordedStreamAndStaysInBounds) {
    Random random(1, 0);
    const std::uint64_t first[] = {17154914556750032435ULL, 15481925071032317162ULL,
                                   3049712571244418729ULL};
    for (const std::uint64_t value : first) {
        EXPECT_EQ(random.Next(), value);
    }
    std::array<int, 7> seen{};
    for (int k = 0; k < 7000; ++k) {
        const std::uint32_t value = random.Below(7);
        ASSERT_LT(value, 7U);
        ++seen[value];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 800);
    }
}

}  // namespace
}  // namespace digitgen
