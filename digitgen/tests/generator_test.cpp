// SPDX-License-Identifier: MIT
// Making puzzles: unique, of the grade or technique asked for, the same for a
// seed on every platform, unrelated between the sets of one seed; and the
// random numbers the maker draws.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "generator.h"
#include "grading.h"
#include "random.h"
#include "solver.h"

#include "boards.h"

namespace digitgen {
namespace {

using digit::Board;

// Asks the puzzle maker for boards under fixed seeds and checks them with the solver and the
// grader. Request fills in a MakeRequest, Made turns it and an index into a board, and Where names
// the two when a check fails. A puzzle is addressed by request and index alone: the tests keep no
// state between calls and can ask for an index without the ones before it. The last test draws
// from Random directly.
MakeRequest Request(Grade grade, bool symmetric, std::uint64_t seed) {
    MakeRequest request;
    request.grade = grade;
    request.symmetry = symmetric ? Symmetry::HalfTurn : Symmetry::None;
    request.seed = seed;
    return request;
}

// MakePuzzle may give nothing. ASSERT cannot be used in a function that returns a value, so EXPECT
// records the failure and an empty board goes back. Such a board has many solutions, so a caller
// that counts them fails on it too.
Board Made(const MakeRequest& request, std::uint64_t index) {
    const std::optional<Board> board = MakePuzzle(request, index);
    EXPECT_TRUE(board.has_value());
    return board.value_or(Board{});
}

// Leaves out the other fields of a request: sets that differ in needs, techniques or minMoves get
// the same text, which is why SetsOfOneSeedShareNoGrid adds the number of the set.
std::string Where(const MakeRequest& request, std::uint64_t index) {
    return std::string(GradeName(request.grade)) + " " + SymmetryOption(request.symmetry) + " #" +
           std::to_string(index);
}

// Made puzzles have exactly one solution and the grade asked for, also with
// symmetry; hard ones never need trial and error unless it is allowed.
TEST(Generator, MakesUniquePuzzlesOfTheGradeAskedFor) {
    for (const Grade grade : {Grade::Easy, Grade::Medium, Grade::Hard}) {
        for (const bool symmetric : {false, true}) {
            const MakeRequest request = Request(grade, symmetric, 20261222);
            std::set<std::string> distinct;
            for (std::uint64_t index = 0; index < 12; ++index) {
                const Board board = Made(request, index);
                const Assessment assessment = Assess(board);
                ASSERT_EQ(assessment.solutions, 1) << Where(request, index);
                ASSERT_TRUE(assessment.grade) << Where(request, index);
                EXPECT_EQ(*assessment.grade, grade) << Where(request, index);
                EXPECT_NE(assessment.path.hardest, Technique::TrialAndError)
                    << Where(request, index);
                EXPECT_EQ(assessment.deadEndRow, 0) << Where(request, index);
                if (symmetric) {
                    // A half turn takes cell to 80 - cell: cell 11 (row 1, column 2, from 0) pairs
                    // with 69 (row 7, column 6), and the centre, 40, with itself. Emptiness is
                    // compared, not the digits.
                    for (int cell = 0; cell < 81; ++cell) {
                        EXPECT_EQ(digit::IsEmpty(board[cell]), digit::IsEmpty(board[80 - cell]))
                            << Where(request, index) << " cell " << cell;
                    }
                }
                distinct.insert(OneLineText(board));
            }
            EXPECT_EQ(distinct.size(), 12U);
        }
    }
}

// Each symmetry: the pattern of givens is the same under its map, and the
// puzzles are unique and of their grade all the same.
TEST(Generator, KeepsThePatternOfGivensUnderEachSymmetry) {
    // One step of a map, tried on all 81 cells, proves the whole pattern. The quarter turn takes
    // corner 0 to 8, 8 to 80, 80 to 72 and 72 back to 0, so the single steps tie all four corners
    // together.
    const struct {
        Symmetry symmetry;
        int (*image)(int row, int column);  // the cell that (row, column), 0-based, goes to
    } maps[] = {
        {Symmetry::HalfTurn, [](int row, int column) { return (8 - row) * 9 + 8 - column; }},
        {Symmetry::QuarterTurn, [](int row, int column) { return column * 9 + 8 - row; }},
        {Symmetry::MirrorLeftRight, [](int row, int column) { return row * 9 + 8 - column; }},
        {Symmetry::MirrorUpDown, [](int row, int column) { return (8 - row) * 9 + column; }},
        {Symmetry::Diagonal, [](int row, int column) { return column * 9 + row; }},
    };
    for (const auto& map : maps) {
        for (const Grade grade : {Grade::Medium, Grade::Hard}) {
            MakeRequest request = Request(grade, false, 9);
            request.symmetry = map.symmetry;
            for (std::uint64_t index = 0; index < 3; ++index) {
                const Board board = Made(request, index);
                const Assessment assessment = Assess(board);
                ASSERT_EQ(assessment.solutions, 1) << Where(request, index);
                // Compares the optional itself: one without a grade is unequal to any grade, and
                // nothing is dereferenced.
                EXPECT_EQ(assessment.grade, grade) << Where(request, index);
                for (int cell = 0; cell < 81; ++cell) {
                    EXPECT_EQ(digit::IsEmpty(board[cell]),
                              digit::IsEmpty(board[map.image(cell / 9, cell % 9)]))
                        << Where(request, index) << " cell " << cell;
                }
            }
        }
    }
}

TEST(Generator, MakesPuzzlesThatNeedTheTechniqueAskedFor) {
    for (const Technique technique : {Technique::LockedCandidates, Technique::NakedPair,
                                      Technique::XYWing, Technique::TrialAndError}) {
        MakeRequest request;
        request.needs = technique;
        request.seed = 5;
        for (std::uint64_t index = 0; index < 2; ++index) {
            const Board board = Made(request, index);
            Board solution{};
            // A limit of 2 is enough to tell a unique puzzle from the others. The solution found
            // here is handed to FindSolvePath, hence the ASSERT.
            ASSERT_EQ(CountSolutions(board, 2, &solution), 1) << TechniqueName(technique);
            // The path may go as far as trial and error, so a hardest step equal to the technique
            // shows both that the path used it and that it needed nothing harder.
            EXPECT_EQ(FindSolvePath(board, Technique::TrialAndError, &solution).hardest, technique);
        }
    }
    MakeRequest guessing = Request(Grade::Hard, false, 5);
    guessing.allowGuessing = true;
    for (std::uint64_t index = 0; index < 4; ++index) {
        // With guessing allowed a puzzle may or may not need trial and error, so the hardest step
        // is left unchecked.
        EXPECT_EQ(*Assess(Made(guessing, index)).grade, Grade::Hard);
    }
}

// With the techniques a class knows: solved with them alone, and not
// without the one to teach.
TEST(Generator, MakesPuzzlesThatTheClassSolvesOnlyWithTheTechniqueToTeach) {
    const TechniqueSet hidden = Only(Technique::Singles) | Only(Technique::HiddenSingle);
    for (const Technique technique :
         {Technique::LockedCandidates, Technique::XWing, Technique::Swordfish, Technique::XYWing,
          Technique::XYZWing, Technique::WWing, Technique::SimpleColouring, Technique::XChain,
          Technique::UniqueRectangle}) {
        MakeRequest request;
        request.needs = technique;
        request.techniques = hidden | Only(technique);
        request.seed = 6;
        for (std::uint64_t index = 0; index < 3; ++index) {
            const Board board = Made(request, index);
            const std::string what = TechniqueName(technique) + (" #" + std::to_string(index));
            Board solution{};
            EXPECT_EQ(CountSolutions(board, 2, &solution), 1) << what;
            EXPECT_TRUE(FindSolvePath(board, request.techniques, &solution).solved) << what;
            // Together with the check above, this proves that the technique cannot be done
            // without. Looking at the hardest step would be weaker, as a path can use a technique
            // where the puzzle does not depend on it.
            EXPECT_FALSE(FindSolvePath(board, hidden, &solution).solved) << what;
        }
    }
    // A class that knows every rung below the X-wing and learns it: among
    // the rarest puzzles to make.
    MakeRequest fish;
    fish.needs = Technique::XWing;
    fish.techniques = UpTo(Technique::XWing);
    fish.seed = 6;
    const Board board = Made(fish, 0);
    Board solution{};
    EXPECT_EQ(CountSolutions(board, 2, &solution), 1);
    EXPECT_TRUE(FindSolvePath(board, fish.techniques, &solution).solved);
    // HiddenTriple has to be the rung right below XWing. With another rung put between the two,
    // this set would lack both, and an unsolved puzzle would no longer prove that the X-wing is
    // the one needed.
    EXPECT_FALSE(FindSolvePath(board, UpTo(Technique::HiddenTriple), &solution).solved);
}

TEST(Generator, MakesPuzzlesOfAtLeastTheMovesAskedFor) {
    MakeRequest request = Request(Grade::Medium, false, 3);
    request.minMoves = 8;
    for (std::uint64_t index = 0; index < 3; ++index) {
        const Assessment assessment = Assess(Made(request, index));
        EXPECT_GE(assessment.moves.lowest, 8) << index;
    }
}

// No two sets made from one seed share a solution grid: the stream of each
// puzzle depends on everything that selects its set.
TEST(Generator, SetsOfOneSeedShareNoGrid) {
    // Eleven sets. Those added after the first six differ from an earlier one in a single field:
    // minMoves, needs, symmetry or techniques. If that field did not enter the stream, the two
    // sets would draw the same numbers and their grids could meet.
    std::vector<MakeRequest> sets;
    for (const Grade grade : {Grade::Easy, Grade::Medium, Grade::Hard}) {
        for (const bool symmetric : {false, true}) {
            sets.push_back(Request(grade, symmetric, 1));
        }
    }
    MakeRequest moves = Request(Grade::Medium, false, 1);
    moves.minMoves = 3;
    sets.push_back(moves);
    MakeRequest needs = Request(Grade::Hard, false, 1);
    needs.needs = Technique::LockedCandidates;
    sets.push_back(needs);
    for (const Symmetry symmetry : {Symmetry::QuarterTurn, Symmetry::Diagonal}) {
        MakeRequest turned = Request(Grade::Medium, false, 1);
        turned.symmetry = symmetry;
        sets.push_back(turned);
    }
    MakeRequest known = needs;
    known.techniques = Only(Technique::Singles) | Only(Technique::HiddenSingle) |
                       Only(Technique::LockedCandidates);
    sets.push_back(known);
    std::map<std::string, std::string> setOfGrid;  // solution grid -> set that made it
    for (std::size_t set = 0; set < sets.size(); ++set) {
        // Two easy sets of 60 and nine others of 30 give 390 grids to compare.
        const std::uint64_t count = sets[set].grade == Grade::Easy ? 60 : 30;
        for (std::uint64_t index = 0; index < count; ++index) {
            Board solution{};
            // The solution is the key, not the puzzle: two puzzles can show different cells of one
            // grid, and their texts would differ.
            ASSERT_EQ(CountSolutions(Made(sets[set], index), 2, &solution), 1);
            const std::string name = Where(sets[set], index) + " of set " + std::to_string(set);
            // emplace leaves an existing entry alone and returns it, so on a clash where->second
            // names the puzzle that came first. A repeat within one set is caught as well.
            const auto [where, added] = setOfGrid.emplace(OneLineText(solution), name);
            EXPECT_TRUE(added) << name << " has the grid of " << where->second;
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
         "......6...4.1.9....87..2........57.......1.4..93..72..5...36..9.......8....2..367"},
        {Grade::Medium, false, 0,
         ".8..652...9.2.....1........5.8.1......16.9........45..4..87..9...5...7.8....4...6"},
        {Grade::Hard, false, 0,
         "564....7.....7..........8.3.....94.2.9......18.2..1....8..57..6..6.4......72....5"},
        {Grade::Hard, true, 3,
         ".3.5...6.....827..19......8.4.8.1..2....3....3..2.7.1.8......95..932.....6...9.2."},
    };
    for (const auto& r : recorded) {
        const MakeRequest request = Request(r.grade, r.symmetric, 1);
        const Board board = Made(request, r.index);
        EXPECT_EQ(OneLineText(board), r.line) << Where(request, r.index);
        // Made a second time in the same process, the puzzle has to come out equal: a call may
        // leave nothing behind that changes the next.
        EXPECT_EQ(OneLineText(Made(request, r.index)), OneLineText(board));
    }
    EXPECT_NE(OneLineText(Made(Request(Grade::Easy, false, 1), 0)),
              OneLineText(Made(Request(Grade::Easy, false, 2), 0)));
    // A technique's attempts each draw a stream of their own.
    MakeRequest pair = Request(Grade::Hard, false, 1);
    pair.needs = Technique::NakedPair;
    EXPECT_EQ(OneLineText(Made(pair, 0)),
              "9....5......36....1...7..38.9..5......68..1..4.7.....2....3....3...8..74..2.4.81.");
}

TEST(Random, IsTheRecordedStreamAndStaysInBounds) {
    Random random(1, 0, 0);
    const std::uint64_t first[] = {6954377618861975509ULL, 16838045124790788659ULL,
                                   432047684551321273ULL};
    for (const std::uint64_t value : first) {
        EXPECT_EQ(random.Next(), value);
    }
    // Below goes on in the stream after the three values above, so the draws are the same in each
    // run and the check cannot fail by chance. 7000 draws over 7 values average 1000 each; a count
    // of 800 or less fails.
    std::array<int, 7> seen{};
    for (int k = 0; k < 7000; ++k) {
        const std::uint32_t value = random.Below(7);
        ASSERT_LT(value, 7U);
        ++seen[value];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 800);
    }
    // The seed and the third argument are the same and the second differs: the streams must part
    // at the first number.
    EXPECT_NE(Random(1, 1, 0).Next(), Random(1, 2, 0).Next());
}

}  // namespace
}  // namespace digitgen
