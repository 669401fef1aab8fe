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

// Edges that touch count as inside. The 1e-9 takes up the rounding of sums of doubles, which could
// otherwise fail a part placed exactly on a margin.
bool Inside(const PageRect& inner, const PageRect& outer) {
    return inner.left >= outer.left - 1e-9 && inner.top >= outer.top - 1e-9 &&
           inner.left + inner.width <= outer.left + outer.width + 1e-9 &&
           inner.top + inner.height <= outer.top + outer.height + 1e-9;
}

// Two rectangles are apart as soon as one ends before the other begins on either axis, so one true
// comparison of the four is enough. Sharing an edge is allowed.
bool Apart(const PageRect& a, const PageRect& b) {
    return a.left + a.width <= b.left + 1e-9 || b.left + b.width <= a.left + 1e-9 ||
           a.top + a.height <= b.top + 1e-9 || b.top + b.height <= a.top + 1e-9;
}

// Builds the kinds of page for both papers, collects the rectangles of all parts of each page in
// one list, then checks each against the margins and against every other.
TEST(SheetLayout, EveryPartHasAPlaceOfItsOwnOnThePaper) {
    std::vector<PageKind> kinds;
    for (const Paper paper : {Paper::A4, Paper::Letter}) {
        for (const int perPage : {1, 2, 4, 6}) {
            kinds.push_back({paper, perPage, false, false});
            kinds.push_back({paper, perPage, false, true});  // numbered, for a sheet with steps
        }
        kinds.push_back({paper, AnswersPerPage, true, false});
        kinds.push_back({paper, AnswersWithStepsPerPage, true, true});
    }
    for (const PageKind& kind : kinds) {
        const std::string what = std::to_string(kind.perPage) + (kind.answers ? " answers" : "") +
                                 (kind.steps ? " with steps" : "") +
                                 (kind.paper == Paper::Letter ? " on letter" : " on A4");
        const PageRect paper = PaperRect(kind.paper);
        // The margin is 10 on each side, so width and height lose 20: an A4 sheet of 210 by 297
        // leaves 190 by 277.
        const PageRect inMargins{10, 10, paper.width - 20, paper.height - 20};
        std::vector<PageRect> parts = {TitleRect(kind), PageNumberRect(kind)};
        // Only puzzle pages have a line for name and date, so on answer pages its rectangle must
        // not take part in the checks.
        if (!kind.answers) {
            parts.push_back(NameDateRect(kind));
        }
        double gridArea = 0;
        for (int slot = 0; slot < kind.perPage; ++slot) {
            const PageRect grid = GridRect(kind, slot);
            EXPECT_DOUBLE_EQ(grid.width, grid.height) << what;
            parts.push_back(grid);
            parts.push_back(LabelRect(kind, slot));
            // The test for numbered grids stands in the loop's condition, so kinds without numbers
            // add no rectangles here.
            for (int k = 1; NumberedGrids(kind) && k <= 9; ++k) {
                parts.push_back(RowNumberRect(grid, k));
                parts.push_back(ColumnNumberRect(grid, k));
            }
            if (kind.answers && kind.steps) {
                parts.push_back(StepsRect(kind, slot));
                // The steps are running text and need the wider share of the place; the grid
                // beside them gives way.
                EXPECT_GT(StepsRect(kind, slot).width, grid.width) << what;
            }
            gridArea += grid.width * grid.height;
        }
        // Starting b after a takes each pair once and never compares a part with itself. The index
        // in a message follows the order of the pushes above: 0 is the title, 1 the page number, 2
        // the name line on puzzle pages.
        for (std::size_t a = 0; a < parts.size(); ++a) {
            EXPECT_TRUE(Inside(parts[a], inMargins)) << what << ", part " << a;
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                EXPECT_TRUE(Apart(parts[a], parts[b])) << what << ", parts " << a << " and " << b;
            }
        }
        // The grids take up a good part of the page, however many there are.
        // (less where the numbers beside the grids take their share)
        const double share = kind.answers && kind.steps ? 0.15 : kind.steps ? 0.25 : 0.3;
        // A lower bound on size, since tiny grids would pass all the checks above. On A4 a share
        // of 0.3 is 18711 of 62370, which six equal grids reach with sides of about 56.
        EXPECT_GT(gridArea / (paper.width * paper.height), share) << what;
    }
}

// Answers with steps of any length: every line placed once, in order, in
// the margins, nothing on top of anything else, a grid never split.
TEST(SheetLayout, StepsFlowOnWithoutOverlapping) {
    // The height of one line of steps, in the unit of the page rectangles. With it 300 lines are
    // 930 high against 277 between the margins of A4, so such a path has to be split into several
    // runs.
    const double line = 3.1;
    // Each inner list is one worksheet, and each number in it the count of step lines of one
    // answer. An empty list must give an empty flow, and a 0 an answer without runs.
    const std::vector<std::vector<std::size_t>> sets = {
        {},
        {1},
        {20, 0, 20, 20, 20},       // short paths and a puzzle without an answer
        {300},                     // a path longer than two pages
        {23, 24, 60, 0, 0, 0, 5},  // beside the grid, just past it, below it
        std::vector<std::size_t>(40, 45),
    };
    for (const Paper paper : {Paper::A4, Paper::Letter}) {
        const PageRect sheet = PaperRect(paper);
        const PageRect inMargins{10, 10, sheet.width - 20, sheet.height - 20};
        const PageRect title = TitleRect({paper, AnswersPerPage, true});
        // Title and page number are compared with the parts of all pages below, whatever page a
        // part is on, because their places must stay free on each of them.
        const PageRect number = PageNumberRect({paper, AnswersPerPage, true});
        for (const auto& counts : sets) {
            const std::vector<FlowedAnswer> flow = FlowAnswers(paper, counts, line);
            // Stops here on a mismatch, as the loop below uses one index for both lists.
            ASSERT_EQ(flow.size(), counts.size());
            std::vector<std::pair<int, PageRect>> parts;
            // Carried on from one answer to the next, so an answer may start on the page where the
            // one before it ended, but not on an earlier one.
            int lastPage = 0;
            for (std::size_t k = 0; k < flow.size(); ++k) {
                const FlowedAnswer& answer = flow[k];
                EXPECT_GE(answer.page, lastPage) << k;
                parts.emplace_back(answer.page, answer.label);
                parts.emplace_back(answer.page, answer.grid);
                // Only answers with steps are held to a square grid of a least size with numbers
                // beside it. The label and grid of the others still join the overlap checks.
                if (counts[k] > 0) {
                    EXPECT_DOUBLE_EQ(answer.grid.width, answer.grid.height);
                    EXPECT_GT(answer.grid.width, 50);
                    for (int n = 1; n <= 9; ++n) {
                        parts.emplace_back(answer.page, RowNumberRect(answer.grid, n));
                        parts.emplace_back(answer.page, ColumnNumberRect(answer.grid, n));
                    }
                }
                // The first line not yet placed. Each run must begin exactly there: if a path of
                // 60 lines starts with a run of 24, the next run has firstLine 24.
                std::size_t next = 0;
                lastPage = answer.page;
                for (const StepsRun& run : answer.runs) {
                    EXPECT_EQ(run.firstLine, next) << k;
                    EXPECT_GT(run.lineCount, 0U) << k;
                    EXPECT_NEAR(run.area.height, run.lineCount * line, 1e-9);
                    EXPECT_GE(run.page, lastPage);
                    // Both sides are truth values: a run has a label of its own exactly when it
                    // stands on another page than its grid, where the reader could not tell whose
                    // steps they are.
                    EXPECT_EQ(run.label.height > 0, run.page != answer.page) << k;
                    next += run.lineCount;
                    lastPage = run.page;
                    parts.emplace_back(run.page, run.area);
                    if (run.label.height > 0) {
                        parts.emplace_back(run.page, run.label);
                    }
                }
                // Together with the check of firstLine this shows that no line is lost or placed
                // twice. For a count of 0 it allows no run, since an empty run fails above.
                EXPECT_EQ(next, counts[k]) << k;
            }
            for (std::size_t a = 0; a < parts.size(); ++a) {
                EXPECT_TRUE(Inside(parts[a].second, inMargins)) << a;
                EXPECT_TRUE(Apart(parts[a].second, title)) << a;
                EXPECT_TRUE(Apart(parts[a].second, number)) << a;
                for (std::size_t b = a + 1; b < parts.size(); ++b) {
                    // Parts on different pages may have the same coordinates, so only pairs on one
                    // page have to be apart.
                    if (parts[a].first == parts[b].first) {
                        EXPECT_TRUE(Apart(parts[a].second, parts[b].second)) << a << " and " << b;
                    }
                }
            }
        }
    }
}

// With one puzzle the grid must be wider than 170 of the 210 of A4, yet its right edge has to stay
// left of 196, more than 14 from the edge of the paper.
TEST(SheetLayout, OnePuzzleAPageFillsItsWidth) {
    const PageRect grid = GridRect({Paper::A4, 1}, 0);
    EXPECT_GT(grid.width, 170);
    EXPECT_LT(grid.left + grid.width, 210 - 14);
}

// One puzzle is used throughout and its number of solutions changed between the checks, so each
// expectation holds for the value set last: first 2, then 0, then 1.
TEST(SheetLayout, TextsOfThePages) {
    SheetPuzzle puzzle;
    puzzle.source = "book.txt:12";
    puzzle.assessment.solutions = 2;
    EXPECT_EQ(PuzzleLabel(puzzle, 3, true), "Puzzle 3 \u2014 more than one solution");
    // The flag alone decides whether the label tells of the trouble; the puzzle still has two
    // solutions here.
    EXPECT_EQ(PuzzleLabel(puzzle, 3, false), "Puzzle 3");
    EXPECT_EQ(AnswerLabel(puzzle, 3), "Answer 3 \u2014 book.txt:12");
    EXPECT_EQ(NoAnswerText(puzzle, 3), "Puzzle 3 has more than one solution, so it has no answer");
    puzzle.assessment.solutions = 0;
    EXPECT_EQ(NoAnswerText(puzzle, 4), "Puzzle 4 has no solution, so it has no answer");
    puzzle.assessment.solutions = 1;
    // An empty text stands for a puzzle that has its answer, with nothing to explain.
    EXPECT_EQ(NoAnswerText(puzzle, 4), "");
    EXPECT_EQ(PageNumberText(2, 7), "Page 2 of 7");
    EXPECT_EQ(KeyPageNumberText(1, 4), "Key, page 1 of 4");
    EXPECT_EQ(ContinuedLabel(3), "Answer 3, continued");
    EXPECT_EQ(NameDateLine(""), NameDateText);
    EXPECT_EQ(NameDateLine("2027-01-02"),
              "Name: ______________________________    Date: 2027-01-02");
}

}  // namespace
}  // namespace digitgen
