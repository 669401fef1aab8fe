// SPDX-License-Identifier: MIT
// The ladder of techniques: a puzzle for each rung needs exactly that rung,
// and every step of a student's path is sound against the solution.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "solver.h"
#include "techniques.h"

#include "boards.h"

namespace digitgen {
namespace {

using digit::Board;

// One row of the table below: the test of the rungs solves the line, then compares the path's
// hardest technique and the wording of its explanation.
struct Rung {
    Technique technique;
    const char* line;  // a puzzle whose hardest technique it is
    const char* why;   // the first step of that technique in its path
};

// Keep the entries in the order of the Technique values: tests below index this table by a
// technique's number and take the last entry for trial and error. Singles has an empty explanation
// because its path should hold auto-fill steps only, and these are not compared with it.
const Rung Ladder[] = {
    {Technique::Singles,
     ".9.31.485...9....2...75..6.3.....12....14....1.6...5.9.5.4.3...6....7.5...2....93", ""},
    {Technique::HiddenSingle,
     "85.4......1..6....2..5..18....2.1..9....9........8.6.4....2..5.9.27....6.47......",
     "box 2 has only one place for a 1: (1, 5)"},
    {Technique::LockedCandidates,
     "9..8....4.....4.7..4.........3.7....5...1.2.71..9.3..88......6..7..9.1...2....5..",
     "in box 1 the 3 must go in row 2, so the rest of row 2 loses its 3s: (2, 4) and (2, 5)"},
    {Technique::NakedPair,
     ".....1....39.....64...8.7...8.4...2..1....57.....2...95.4.....13..76..9..........",
     "(5, 5) and (7, 5) hold only 3 and 9, so the rest of column 5 loses both: (9, 5) loses 3"},
    {Technique::NakedTriple,
     ".7.61......6.7...3.....4.............38....1.5...47..286....2.54...2...7....5.94.",
     "(9, 1), (9, 2) and (9, 3) hold only 1, 2 and 3 between them, so the rest of box 7 loses "
     "them: (8, 2) loses 1; (8, 3) loses 1 and 3"},
    {Technique::HiddenPair,
     "3...7..1..8..94...14...2..5....2.69.6....5......3........84.2..7.3....81.........",
     "in box 7 the 4 and 8 fit only (9, 1) and (9, 3), so both lose their other candidates: (9, 1) "
     "loses 2; (9, 3) loses 1, 2, 5 and 6"},
    {Technique::HiddenTriple,
     ".4.7.8.3.1....4.....5..32..4..63.5......2...7......18...2........9...62.8......1.",
     "in box 4 the 5, 6 and 9 fit only (5, 1), (5, 2) and (6, 1), so these lose their other "
     "candidates: (5, 1) loses 3; (5, 2) loses 3; (6, 1) loses 3 and 7"},
    {Technique::XWing,
     "4...6.........26.75..9...2.6.....8........7.2..1...95.1.4.5....36...7....7...64.8",
     "the 8s of rows 3 and 6 lie in columns 2 and 6 only, so columns 2 and 6 lose their other 8s: "
     "(2, 2), (5, 2), (7, 2), (1, 6), (5, 6) and (7, 6)"},
    {Technique::Swordfish,
     "..3.1.2.85.........2....95..31.9........2..6....7..3..75...........86..41..9..6..",
     "the 5s of rows 1, 4 and 8 lie in columns 4, 6 and 7 only, so columns 4, 6 and 7 lose their "
     "other 5s: (5, 4), (5, 6), (6, 6), (9, 6) and (5, 7)"},
    {Technique::XYWing,
     "9....3.......7.2......6...8..9..4.1......69..476.8...58.....6.36.4....89.57......",
     "(3, 4) is 1 or 5, (3, 6) is 2 or 5 and (7, 4) is 1 or 2: either way (3, 6) or (7, 4) is 2, "
     "so the cells that see both lose 2: (8, 6)"},
    {Technique::XYZWing,
     "...8.6...9.4........7.4.3......82..712....9....6.5.....6...7..44...3..8..1......5",
     "(7, 4) is 1, 2 or 5, (7, 7) is 1 or 2 and (8, 6) is 1 or 5: one of the three is 1, so the "
     "cells that see all three lose 1: (7, 5)"},
    {Technique::WWing,
     "4..1....8..9....2......45...8...3.7.6....2......8.1.......6.9..156.9....3....7..4",
     "(1, 7) and (5, 2) are both 3 or 7, and in box 6 the 3 goes in (5, 9) or (6, 7), each seen "
     "by one of them: so the two are not both 3, one of them is 7, and the cells that see both "
     "lose 7: (1, 2)"},
    {Technique::SimpleColouring,
     "..5..89.3.......5.9.7...1.4.1.4...6.3........8......75.5.8...4..98..7..24...9....",
     "the 6s of (1, 1), (6, 5) and (8, 4) and those of (1, 5), (3, 2) and (8, 1) are linked in "
     "pairs, the only places of the 6 in a unit, so the 6 stands in every cell of one set and in "
     "none of the other, and the cells that see both sets lose 6: (3, 4) and (6, 2)"},
    {Technique::XChain,
     "7........9.2..6.15.8.1............97...4.53..1..7..8..3.7...5.8.....7.6.5...6.1..",
     "the 4 has two places only in the units of (2, 5)-(2, 2), (6, 2)-(6, 3) and (9, 3)-(9, 6), "
     "and each pair sees the next: one of the ends (2, 5) and (9, 6) is 4, so the cells that see "
     "both lose 4: (1, 6), (3, 6) and (8, 5)"},
    {Technique::UniqueRectangle,
     ".....1.35..1....9....87......526.81..495..2............9....3..8....4.7..7..9....",
     "(5, 9), (6, 6) and (6, 9) hold only 3 and 7, at three corners of a rectangle in two boxes; "
     "were (5, 6) 3 or 7 too, the two could change places and the puzzle would have two "
     "solutions, so (5, 6) loses 3 and 7"},
    {Technique::TrialAndError,
     "5...8..6...3.....241...79.....9..6.5.....6...79..3..1.8..1...7.....65..3.........",
     "no technique of the ladder finds anything: of the candidates 2 and 3 of (1, 4), only 2 leads "
     "to a solution"},
};

// The one digit free for cell in its row, column and box; 0 when not one.
int OnlyCandidate(const Board& board, int cell) {
    int only = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        bool free = true;
        for (int other = 0; other < 81; ++other) {
            // The third part compares boxes: index / 27 gives the band of three rows and index % 9
            // / 3 the stack of three columns. Cell 40 has 40 / 27 = 1 and 4 / 3 = 1, the middle
            // box. The cell counts as its own peer, which does no harm while it is empty.
            const bool peer = other / 9 == cell / 9 || other % 9 == cell % 9 ||
                              (other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3);
            free = free && !(peer && board[other] == digit);
        }
        if (free) {
            // A second free digit settles it, so the search ends with 0. A cell with no free digit
            // also gives 0, as only is then never set.
            if (only != 0) {
                return 0;
            }
            only = digit;
        }
    }
    return only;
}

// Replays the path: every placement is the solution's digit in an empty
// cell (an auto-fill's a single candidate in its turn), every removal takes away a candidate the
// cell still had and that is not the solution's digit, and the path ends on the solution.
void ExpectSound(const Board& puzzle, const Board& solution, const SolvePath& path,
                 const std::string& what) {
    // A copy that fills up as the steps are replayed, so each step is judged on the board a
    // student would have at that point.
    Board board = puzzle;
    // One set for each cell, in which bit d stands for digit d, of the candidates removed so far.
    // It lasts over all steps, so a later step cannot claim a removal that an earlier one made.
    std::array<digit::DigitSet, 81> ruledOut{};
    for (std::size_t k = 0; k < path.steps.size(); ++k) {
        const Step& step = path.steps[k];
        const std::string where = what + ", step " + std::to_string(k + 1) + ": " + step.why;
        EXPECT_FALSE(step.why.empty()) << where;
        // The two must differ, so a step either places digits or removes candidates: one that does
        // both fails, and so does one that does nothing.
        EXPECT_NE(step.placements.empty(), step.removals.empty()) << where;
        for (const CellDigit& placed : step.placements) {
            EXPECT_TRUE(digit::IsEmpty(board[placed.cell])) << where;
            EXPECT_EQ(placed.digit, solution[placed.cell]) << where;
            // The check looks at the digits on the board alone and not at ruledOut, so an
            // auto-fill has to follow from row, column and box without any earlier removal.
            if (step.autoFill) {  // listed so that a student can follow it by hand
                EXPECT_EQ(OnlyCandidate(board, placed.cell), placed.digit)
                    << where << ": " << CellName(placed.cell) << " is no single in its turn";
            }
            // Must come after the checks and before the next placement, because one auto-fill may
            // build on itself: a cell open to 1 and 5 becomes a single only once the 5 is placed
            // in its row.
            board[placed.cell] = static_cast<digit::Cell>(placed.digit);
        }
        for (const CellDigit& removed : step.removals) {
            const auto bit = static_cast<digit::DigitSet>(1U << removed.digit);
            EXPECT_TRUE(digit::IsEmpty(board[removed.cell])) << where;
            // Removing the solution's digit would make the puzzle unsolvable from here on, even if
            // the explanation sounds right.
            EXPECT_NE(removed.digit, solution[removed.cell]) << where;
            EXPECT_EQ(ruledOut[removed.cell] & bit, 0) << where << ": ruled out twice";
            ruledOut[removed.cell] |= bit;
        }
    }
    // Both are needed: the first is the path's own claim, the second shows that the placements
    // replayed here really fill the whole board with the solution.
    EXPECT_TRUE(path.solved) << what;
    EXPECT_EQ(board, solution) << what;
}

// Solves each puzzle twice, first with the whole ladder open and then with the ladder cut off just
// below the rung. The first run shows that the rung is reached and nothing harder used, the second
// that the rung cannot be done without.
TEST(Ladder, EachRungHasAPuzzleThatNeedsItAndNoHigher) {
    for (const Rung& rung : Ladder) {
        const std::string what = TechniqueName(rung.technique);
        const Board puzzle = FromLine(rung.line);
        Board solution{};
        // Counting up to 2 is enough to tell a unique solution from several. The test stops if it
        // is not unique, since all checks below compare with this one solution.
        ASSERT_EQ(CountSolutions(puzzle, 2, &solution), 1) << what;
        // Passing the solution is what lets the last rung work: trial and error needs it to tell
        // which candidate is right.
        const SolvePath path = FindSolvePath(puzzle, Technique::TrialAndError, &solution);
        EXPECT_EQ(path.hardest, rung.technique) << what;
        // Singles are placed by the auto-fill, which is not counted in stepsOf, so its count is no
        // sign that the rung was used.
        if (rung.technique != Technique::Singles) {
            EXPECT_GT(path.stepsOf[static_cast<std::size_t>(rung.technique)], 0) << what;
        }
        ExpectSound(puzzle, solution, path, what);
        for (const Step& step : path.steps) {
            // Only the first step of the technique is compared, then the loop ends. Later steps of
            // the same technique have other cells in their text and are covered by the replay
            // above.
            if (step.technique == rung.technique && !step.autoFill) {
                EXPECT_EQ(step.why, rung.why) << what;
                break;
            }
        }
        if (rung.technique != Technique::Singles) {
            // The rung just below, by number: for X-wing this is the hidden triple. Singles is
            // left out because nothing lies below it.
            const auto below = static_cast<Technique>(static_cast<int>(rung.technique) - 1);
            EXPECT_FALSE(FindSolvePath(puzzle, below, &solution).solved) << what;
        }
    }
}

// Every step of every bundled puzzle's path is sound too.
TEST(Ladder, TakesOnlySoundStepsThroughTheBundledPuzzles) {
    int checked = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(DIGIT_SOURCE_DIR) / "puzzles")) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        const Board puzzle = Load(entry.path());
        Board solution{};
        // Without exactly one solution there is nothing fixed to hold the steps against, so such a
        // board is passed over and not counted.
        if (CountSolutions(puzzle, 2, &solution) != 1) {
            continue;
        }
        ExpectSound(puzzle, solution, FindSolvePath(puzzle, Technique::TrialAndError, &solution),
                    entry.path().filename().string());
        ++checked;
    }
    // The loop passes over files silently, so without a least count the test would also succeed if
    // it had found nothing to check.
    EXPECT_GE(checked, 61);
}

// The explanations say "an 8" and "a 1", "a 7": the hidden single of the
// ladder's puzzle, with its 1s and 8s exchanged, is for an 8.
TEST(Ladder, SaysAnBeforeEightAndABeforeTheOtherDigits) {
    std::string line = Ladder[static_cast<std::size_t>(Technique::HiddenSingle)].line;
    for (char& c : line) {
        // Both exchanges are made in one expression, so a character already changed is not changed
        // back. Two replacements one after the other would turn all 8s and 1s into the same digit.
        // The line's start 85.4 becomes 15.4.
        c = c == '1' ? '8' : c == '8' ? '1' : c;
    }
    // Renaming digits throughout leaves the puzzle's structure as it was, so it still has one
    // solution and the same place is forced: where the table's text has a 1 at (1, 5), there is
    // now an 8.
    const Board puzzle = FromLine(line);
    Board solution{};
    ASSERT_EQ(CountSolutions(puzzle, 2, &solution), 1);
    const SolvePath path = FindSolvePath(puzzle, Technique::TrialAndError, &solution);
    // All explanations are joined, so that the article is checked in the wording of every
    // technique this path uses and not just in the hidden single.
    std::string whys;
    for (const Step& step : path.steps) {
        whys += step.why + "\n";
    }
    EXPECT_NE(whys.find("box 2 has only one place for an 8: (1, 5)"), std::string::npos) << whys;
    EXPECT_EQ(whys.find(" a 8"), std::string::npos) << whys;
    // The 8 is missing from this list because it is the one digit that takes "an". The blank
    // before the article keeps the search from matching the end of another word.
    for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "9"}) {
        EXPECT_EQ(whys.find(std::string(" an ") + digit), std::string::npos) << whys;
    }
}

// Without the solution the ladder makes no guess; it stops where it is stuck.
TEST(Ladder, StopsWithoutGuessingWhenNothingIsFound) {
    const Board puzzle = FromLine(Ladder[TechniqueCount - 1].line);
    // The limit allows trial and error, yet the solution is not passed, so the path must end
    // unsolved. This is the puzzle that gets past this point in the test of the rungs.
    EXPECT_FALSE(FindSolvePath(puzzle, Technique::TrialAndError).solved);
    // On an empty board no digit is forced anywhere, so there is no sound step to take.
    EXPECT_FALSE(FindSolvePath(FromLine(std::string(81, '.')), Technique::TrialAndError).solved);
}

// Each name is checked three ways: the text for people, the option for the command line, and the
// option read back to the same technique.
TEST(Ladder, NamesItsRungsForPeopleAndForTheCommandLine) {
    const struct {
        Technique technique;
        const char* name;
        const char* option;
    } names[] = {
        {Technique::Singles, "singles", "singles"},
        {Technique::HiddenSingle, "hidden single", "hidden-single"},
        {Technique::LockedCandidates, "locked candidates", "locked-candidates"},
        {Technique::XWing, "X-wing", "x-wing"},
        {Technique::XYWing, "XY-wing", "xy-wing"},
        {Technique::XYZWing, "XYZ-wing", "xyz-wing"},
        {Technique::WWing, "W-wing", "w-wing"},
        {Technique::SimpleColouring, "simple colouring", "simple-colouring"},
        {Technique::XChain, "X-chain", "x-chain"},
        {Technique::UniqueRectangle, "unique rectangle", "unique-rectangle"},
        {Technique::TrialAndError, "trial and error", "trial-and-error"},
    };
    for (const auto& n : names) {
        EXPECT_STREQ(TechniqueName(n.technique), n.name);
        EXPECT_EQ(TechniqueOption(n.technique), n.option);
        EXPECT_EQ(TechniqueFromOption(n.option), n.technique);
    }
    // Only the option form is read: the name for people is refused, be it for its blank or for its
    // capital letter.
    EXPECT_EQ(TechniqueFromOption("hidden single"), std::nullopt);
    EXPECT_EQ(TechniqueFromOption("X-wing"), std::nullopt);
}

TEST(Ladder, ReadsAndNamesTheTechniquesOfAClass) {
    // Singles belongs to the expected set of every list that can be read, even if the list leaves
    // it out, as the second case does: a class that knows any technique is taken to know singles.
    const TechniqueSet hiddenAndX =
        Only(Technique::Singles) | Only(Technique::HiddenSingle) | Only(Technique::XWing);
    const struct {
        const char* list;
        std::optional<TechniqueSet> set;
        const char* unknown;
        const char* text;
    } cases[] = {
        {"singles,hidden-single,x-wing", hiddenAndX, "", "hidden single and X-wing"},
        {"x-wing,hidden-single", hiddenAndX, "", "hidden single and X-wing"},
        {"singles", Only(Technique::Singles), "", "singles"},
        {"hidden-single,locked-candidates,xy-wing",
         Only(Technique::Singles) | Only(Technique::HiddenSingle) |
             Only(Technique::LockedCandidates) | Only(Technique::XYWing),
         "", "hidden single, locked candidates and XY-wing"},
        {"hidden-single,X-wing", std::nullopt, "X-wing", ""},
        {"hidden-single,,x-wing", std::nullopt, "", ""},
        {"", std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        // Starts as a text that no case expects. For a list with an empty entry the expected text
        // is empty, so the check shows that the function really wrote it and did not just leave
        // the string alone.
        std::string unknown = "?";
        const std::optional<TechniqueSet> set = TechniqueSetFromList(c.list, unknown);
        EXPECT_EQ(set, c.set) << c.list;
        if (set) {
            // The text follows the order of the ladder and not that of the list: x-wing before
            // hidden-single still reads "hidden single and X-wing". Singles is named only when it
            // is the whole set.
            EXPECT_EQ(TechniqueSetText(*set), c.text) << c.list;
        } else {
            EXPECT_EQ(unknown, c.unknown) << c.list;
        }
    }
}

// The auto-fill is a step of its own, which no technique counts.
TEST(Ladder, CountsTheAutoFillAsNoTechnique) {
    // Cells 0 and 40 are (1, 1) and (5, 5), which share no row, column or box. Each lacks just its
    // own digit, so both are single candidates at once and go into one step.
    const SolvePath path = FindSolvePath(FromLine(WithEmpty(Solved, {0, 40})), Technique::Singles);
    // Stops here on another count, as the lines below read the first step.
    ASSERT_EQ(path.steps.size(), 1U);
    EXPECT_TRUE(path.steps[0].autoFill);
    EXPECT_EQ(path.steps[0].placements.size(), 2U);
    EXPECT_EQ(path.steps[0].why, "the auto-fill places 2 digits of single candidates");
    // The expected array is all zeros: although two digits were placed and the puzzle is solved,
    // not even Singles gets a step to its name.
    EXPECT_EQ(path.stepsOf, (std::array<int, TechniqueCount>{}));
    EXPECT_TRUE(path.solved);
}

}  // namespace
}  // namespace digitgen
