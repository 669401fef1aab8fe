// SPDX-License-Identifier: MIT
// Where the parts of a worksheet's pages stand: inside the paper's margins,
// apart from each other, and the grids as large as their places allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sheet.h"

namespace digitgen {
namespace {

// The 1e-9 absorbs rounding in the sums of edges, so a part that ends exactly on the margin still
// counts as inside.
bool Inside(const PageRect& inner, const PageRect& outer) {
    return inner.left >= outer.left - 1e-9 && inner.top >= outer.top - 1e-9 &&
           inner.left + inner.width <= outer.left + outer.width + 1e-9 &&
           inner.top + inner.height <= outer.top + outer.height + 1e-9;
}

// Two rectangles are apart as soon as one ends before the other begins on either axis. Touching
// edges pass, so parts may stand directly against each other.
bool Apart(const PageRect& a, const PageRect& b) {
    return a.left + a.width <= b.left + 1e-9 || b.left + b.width <= a.left + 1e-9 ||
           a.top + a.height <= b.top + 1e-9 || b.top + b.height <= a.top + 1e-9;
}

TEST(SheetLayout, EveryPartHasAPlaceOfItsOwnOnThePaper) {
    // Two papers with four puzzle layouts and two answer layouts each give twelve kinds of page. A
    // new layout has to be added here to be checked.
    std::vector<PageKind> kinds;
    for (const Paper paper : {Paper::A4, Paper::Letter}) {
        for (const int perPage : {1, 2, 4, 6}) {
            kinds.push_back({paper, perPage, false, false});
        }
        kinds.push_back({paper, AnswersPerPage, true, false});
        kinds.push_back({paper, AnswersWithStepsPerPage, true, true});
    }
    for (const PageKind& kind : kinds) {
        const std::string what = std::to_string(kind.perPage) + (kind.answers ? " answers" : "") +
                                 (kind.paper == Paper::Letter ? " on letter" : " on A4");
        const PageRect paper = PaperRect(kind.paper);
        // The margin is 10 on each side, which is why width and height shrink by 20.
        const PageRect inMargins{10, 10, paper.width - 20, paper.height - 20};
        std::vector<PageRect> parts = {TitleRect(kind), PageNumberRect(kind)};
        // The name and date line is expected on puzzle pages only, so its place isn't compared
        // with the parts of an answer page.
        if (!kind.answers) {
            parts.push_back(NameDateRect(kind));
        }
        // Adds up the grids of all slots for the check at the end: they must cover more than 30
        // percent of the paper, or 15 percent where written steps share the page with them.
        double gridArea = 0;
        for (int slot = 0; slot < kind.perPage; ++slot) {
            const PageRect grid = GridRect(kind, slot);
            EXPECT_DOUBLE_EQ(grid.width, grid.height) << what;
            parts.push_back(grid);
            parts.push_back(LabelRect(kind, slot));
            if (kind.steps) {
                parts.push_back(StepsRect(kind, slot));
                // The steps are running text, so their place must be wider than the grid they
                // belong to.
                EXPECT_GT(StepsRect(kind, slot).width, grid.width) << what;
            }
            gridArea += grid.width * grid.height;
        }
        // Starting b at a + 1 compares each pair once and no part with itself. Six puzzles a page
        // give 3 + 6 * 2 = 15 parts and so 105 pairs.
        for (std::size_t a = 0; a < parts.size(); ++a) {
            EXPECT_TRUE(Inside(parts[a], inMargins)) << what << ", part " << a;
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                EXPECT_TRUE(Apart(parts[a], parts[b])) << what << ", parts " << a << " and " << b;
            }
        }
        // The grids take up a good part of the page, however many there are.
        EXPECT_GT(gridArea / (paper.width * paper.height), kind.steps ? 0.15 : 0.3) << what;
    }
}

TEST(SheetLayout, OnePuzzleAPageFillsItsWidth) {
    const PageRect grid = GridRect({Paper::A4, 1}, 0);
    EXPECT_GT(grid.width, 170);
    // A4 is 210 wide, so the grid's right edge must stay left of 196, a stricter bound than the
    // margin of 10 in the test above.
    EXPECT_LT(grid.left + grid.width, 210 - 14);
}

TEST(SheetLayout, TextsOfThePages) {
    SheetPuzzle puzzle;
    puzzle.source = "book.txt:12";
    // The solution count alone drives the wording below, so the test changes just this field
    // between the calls.
    puzzle.assessment.solutions = 2;
    EXPECT_EQ(PuzzleLabel(puzzle, 3, true), "Puzzle 3 \u2014 more than one solution");
    // With the last argument false the label keeps quiet about the second solution, though the
    // count is still 2.
    EXPECT_EQ(PuzzleLabel(puzzle, 3, false), "Puzzle 3");
    EXPECT_EQ(AnswerLabel(puzzle, 3), "Answer 3 \u2014 book.txt:12");
    EXPECT_EQ(NoAnswerText(puzzle, 3), "Puzzle 3 has more than one solution, so it has no answer");
    puzzle.assessment.solutions = 0;
    EXPECT_EQ(NoAnswerText(puzzle, 4), "Puzzle 4 has no solution, so it has no answer");
    puzzle.assessment.solutions = 1;
    // A puzzle with exactly one solution has an answer to print, so the text that excuses a
    // missing one is empty.
    EXPECT_EQ(NoAnswerText(puzzle, 4), "");
    EXPECT_EQ(PageNumberText(2, 7), "Page 2 of 7");
}

}  // namespace
}  // namespace digitgen
