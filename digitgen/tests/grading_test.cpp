// SPDX-License-Identifier: MIT
// Grading: known puzzles and the bundled ones graded as their names say.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <string>

#include "candidates.h"
#include "grading.h"
#include "solver.h"

#include "boards.h"

namespace digitgen {
namespace {

using digit::Board;
namespace fs = std::filesystem;

// The generator's fast test must agree with the game's own auto-fill.
bool FillSinglesSolves(const Board& board) {
    digit::GameState game(board);
    digit::FillSingles(game);
    return game.emptyCount() == 0;
}

// One row of the table below, holding what Assess should find. The value 2 for solutions stands
// for more than one, as the example with many solutions shows, and a dead end of 0, 0 means none,
// since rows and columns count from 1.
struct KnownPuzzle {
    std::string file;  // under the source tree
    int solutions;
    const char* grade;  // GradeText
    int deadEndRow;
    int deadEndColumn;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// KnownPuzzle. Failures then show the path instead of the bytes of the struct.
void PrintTo(const KnownPuzzle& known, std::ostream* out) {
    *out << known.file;
}

class KnownPuzzleTest : public testing::TestWithParam<KnownPuzzle> {};

TEST_P(KnownPuzzleTest, GradesAsKnown) {
    const KnownPuzzle& known = GetParam();
    const Board board = Load(fs::path(DIGIT_SOURCE_DIR) / known.file);
    const Assessment assessment = Assess(board);
    EXPECT_EQ(assessment.solutions, known.solutions);
    EXPECT_EQ(GradeText(assessment), known.grade);
    EXPECT_EQ(assessment.deadEndRow, known.deadEndRow);
    EXPECT_EQ(assessment.deadEndColumn, known.deadEndColumn);
    // Boards with no solution or several are left out, because the two checks below need the
    // single solution or a comparison that makes sense only with one.
    if (assessment.solutions == 1) {
        EXPECT_EQ(CountSolutions(assessment.solution, 2), 1);
        // The two tests must give the same answer, whether yes or no, so harder puzzles are useful
        // here too.
        EXPECT_EQ(SolvedBySingles(board, false), FillSinglesSolves(board));
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "first-fill-wins"
// becomes "first_fill_wins". Names must also be unique, so two files with the same stem in
// different folders would clash.
std::string KnownName(const testing::TestParamInfo<KnownPuzzle>& info) {
    std::string name = fs::path(info.param.file).stem().string();
    for (char& c : name) {
        // The cast keeps std::isalnum defined for characters that are negative as plain char.
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, KnownPuzzleTest,
    testing::Values(
        // The console game's examples: the example game has many solutions.
        KnownPuzzle{"console/tests/e2e/fixtures/example40.txt", 2, "none", 0, 0},
        KnownPuzzle{"digitgen/tests/fixtures/example28.txt", 2, "none", 0, 0},
        KnownPuzzle{"console/tests/e2e/fixtures/first-fill-wins.txt", 1,
                    "easy, needs singles, moves 0", 0, 0},
        KnownPuzzle{"console/tests/e2e/fixtures/full81.txt", 1, "easy, needs singles, moves 0", 0,
                    0},
        KnownPuzzle{"console/tests/e2e/fixtures/empty.txt", 2, "none", 0, 0},
        KnownPuzzle{"console/tests/e2e/fixtures/deadend-start.txt", 0, "none", 1, 1},
        KnownPuzzle{"console/tests/e2e/fixtures/two-deadends.txt", 0, "none", 1, 1},
        // The bundled puzzles kept from before.
        KnownPuzzle{"puzzles/cydokyp1.txt", 1,
                    "medium, needs hidden single (hidden single 5), moves 3", 0, 0},
        KnownPuzzle{"puzzles/deadend-01.txt", 0, "none", 2, 6},
        KnownPuzzle{"digitgen/tests/fixtures/hard-stuck.txt", 1,
                    "hard, needs naked pair (hidden single 18, locked candidates 5, naked pair 1), "
                    "must use hidden single, locked candidates and naked pair, moves 18",
                    0, 0},
        KnownPuzzle{"digitgen/tests/fixtures/medium-long.txt", 1,
                    "medium, needs hidden single (hidden single 26), moves 13", 0, 0}),
    KnownName);

// The techniques a student must use: a set that solves the puzzle, and no
// set of fewer rungs does; every set is tried here, against the search's
// choice of a few.
TEST(SmallestSolvingSet, SolvesAndNoFewerRungsDo) {
    for (const char* name : {"hard-01.txt", "hard-07.txt", "hard-10.txt", "medium-01.txt"}) {
        const Board board = Load(fs::path(DIGIT_SOURCE_DIR) / "puzzles" / name);
        const Assessment assessment = Assess(board);
        ASSERT_TRUE(assessment.path.solved) << name;
        const TechniqueSet must = assessment.must;
        EXPECT_TRUE(Holds(must, Technique::Singles)) << name;
        EXPECT_TRUE(FindSolvePath(board, must, &assessment.solution).solved) << name;
        const int size = std::popcount(must);
        for (TechniqueSet rungs = 0; rungs < (TechniqueSet{1} << (TechniqueCount - 2)); ++rungs) {
            const TechniqueSet set = Only(Technique::Singles) | rungs << 1;
            if (std::popcount(set) < size) {
                EXPECT_FALSE(FindSolvePath(board, set, &assessment.solution).solved)
                    << name << ": " << TechniqueSetText(set) << " solves it too";
            }
        }
    }
}

// With the techniques of a class alone: the path keeps to them, and a
// puzzle they do not solve says so.
TEST(Assess, KeepsToTheTechniquesOfTheClass) {
    const Board board = Load(fs::path(DIGIT_SOURCE_DIR) / "puzzles" / "hard-01.txt");
    const TechniqueSet known =
        Only(Technique::Singles) | Only(Technique::HiddenSingle) | Only(Technique::NakedPair);
    const Assessment assessment = Assess(board, known);
    ASSERT_TRUE(assessment.path.solved);
    EXPECT_EQ(assessment.path.stepsOf[static_cast<std::size_t>(Technique::LockedCandidates)], 0);
    EXPECT_EQ(assessment.must & ~known, 0U);
    const Assessment fewer = Assess(board, Only(Technique::HiddenSingle));
    EXPECT_FALSE(fewer.path.solved);
    EXPECT_EQ(GradeText(fewer).rfind("hard, not solved with hidden single (hidden single ", 0), 0U)
        << GradeText(fewer);
}

// Every bundled puzzle has the grade its name says.
TEST(BundledPuzzles, HaveTheGradeOfTheirName) {
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(DIGIT_SOURCE_DIR) / "puzzles")) {
        const std::string name = entry.path().filename().string();
        // The grade is the part before the first hyphen. Without a hyphen, find returns npos and
        // the whole file name is taken, which is then no grade name, and the file is passed over.
        const std::string grade = name.substr(0, name.find('-'));
        if (!GradeFromName(grade)) {
            continue;
        }
        const Assessment assessment = Assess(Load(entry.path()));
        EXPECT_EQ(assessment.solutions, 1) << name;
        ASSERT_TRUE(assessment.grade) << name;
        EXPECT_EQ(GradeName(*assessment.grade), grade) << name;
        ++seen;
    }
    // Without this minimum the test would pass even if the loop had skipped all the files.
    EXPECT_GE(seen, 60);
}

}  // namespace
}  // namespace digitgen
