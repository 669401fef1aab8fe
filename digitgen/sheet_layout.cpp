// SPDX-License-Identifier: MIT
// Where the parts of a worksheet's pages stand, and their texts: what the
// drawing follows and the tests measure, apart from the drawing itself.
#include <algorithm>

#include "sheet.h"

namespace digitgen {

namespace {

// Works out, in millimetres, where each part of a worksheet page stands, and words its labels.
// SlotRect divides the space between the head of the page and the page number into equal slots,
// and GridRect fits a square board into one. LabelRect and StepsRect take their places from
// GridRect, so a change there moves all three together. The functions keep no state, and a slot
// number must lie below the columns times the rows of SlotsOf.
constexpr double MarginMm = 15;
constexpr double TitleHeightMm = 10;
constexpr double NameDateHeightMm = 7;
constexpr double PageNumberHeightMm = 6;

struct Slots {
    int columns = 1;
    int rows = 1;
};

Slots SlotsOf(const PageKind& page) {
    // Comes before the switch because the steps need the width beside the grid: the answers go in
    // one column, three rows for three a page.
    if (page.answers && page.steps) {
        return {1, page.perPage};
    }
    switch (page.perPage) {
        case 1:
            return {1, 1};
        case 2:
            return {1, 2};
        case 4:
            return {2, 2};
        case 6:
            return {2, 3};
        // Nine slots, as on answer pages without steps.
        default:
            return {3, 3};
    }
}

double LabelHeight(const PageKind& page) {
    return page.answers ? 6 : 8;
}

double Gap(const PageKind& page) {
    return page.answers ? 5 : 8;
}

PageRect SlotRect(const PageKind& page, int slot) {
    const PageRect paper = PaperRect(page.paper);
    const Slots slots = SlotsOf(page);
    // On an A4 puzzle page the slots run from 15 + 10 + 2 + 7 + 2 = 36 down to 297 - 15 - 6 = 276.
    // With four puzzles a slot is 90 wide and 120 high, and slot 3, in row 1 and column 1, starts
    // at left 105, top 156. Answer pages have no name line and start at 27.
    const double top = MarginMm + TitleHeightMm + 2 + (page.answers ? 0 : NameDateHeightMm + 2);
    const double bottom = paper.height - MarginMm - PageNumberHeightMm;
    const double width = (paper.width - 2 * MarginMm) / slots.columns;
    const double height = (bottom - top) / slots.rows;
    const int row = slot / slots.columns;
    const int column = slot % slots.columns;
    return {MarginMm + column * width, top + row * height, width, height};
}

// The grade and the hardest technique, short enough for a label.
std::string GradeWords(const SheetPuzzle& puzzle) {
    if (puzzle.assessment.solutions == 1 && puzzle.assessment.grade) {
        return std::string(GradeName(*puzzle.assessment.grade)) + ", " +
               TechniqueName(puzzle.assessment.path.hardest);
    }
    return puzzle.assessment.solutions == 0 ? "no solution" : "more than one solution";
}

}  // namespace

PageRect PaperRect(Paper paper) {
    return paper == Paper::Letter ? PageRect{0, 0, 215.9, 279.4} : PageRect{0, 0, 210, 297};
}

PageRect TitleRect(const PageKind& page) {
    return {MarginMm, MarginMm, PaperRect(page.paper).width - 2 * MarginMm, TitleHeightMm};
}

PageRect NameDateRect(const PageKind& page) {
    const PageRect title = TitleRect(page);
    return {title.left, title.top + title.height + 1, title.width, NameDateHeightMm};
}

PageRect PageNumberRect(const PageKind& page) {
    const PageRect paper = PaperRect(page.paper);
    // The 3 mm keep the number clear of the lowest slots; its box reaches as far into the bottom
    // margin.
    return {MarginMm, paper.height - MarginMm - PageNumberHeightMm + 3, paper.width - 2 * MarginMm,
            PageNumberHeightMm};
}

PageRect GridRect(const PageKind& page, int slot) {
    const PageRect area = SlotRect(page, slot);
    const double label = LabelHeight(page);
    const double gap = Gap(page);
    if (page.answers && page.steps) {
        // The grid at the left, its steps at the right.
        const double side = std::min(area.width * 0.42, area.height - label - gap);
        return {area.left, area.top + label, side, side};
    }
    // Centring leaves half the gap on either side, so neighbouring grids stand at least a whole
    // gap apart. In the A4 slot of 90 by 120 the side is min(82, 104) = 82.
    const double side = std::min(area.width - gap, area.height - label - gap);
    return {area.left + (area.width - side) / 2, area.top + label, side, side};
}

PageRect LabelRect(const PageKind& page, int slot) {
    const PageRect grid = GridRect(page, slot);
    const double label = LabelHeight(page);
    // Beside steps the label may run on above them, over the whole slot; elsewhere it keeps to its
    // grid's width. The height is 1 mm short of the space, which parts the text from the board.
    const double width = page.answers && page.steps ? SlotRect(page, slot).width : grid.width;
    return {grid.left, grid.top - label, width, label - 1};
}

PageRect StepsRect(const PageKind& page, int slot) {
    const PageRect area = SlotRect(page, slot);
    const PageRect grid = GridRect(page, slot);
    // For the 72 mm grid on A4 the steps start at 15 + 72 + 5 = 92 and are 195 - 92 = 103 wide,
    // down to the end of the slot.
    const double left = grid.left + grid.width + Gap(page);
    return {left, grid.top, area.left + area.width - left, area.top + area.height - grid.top};
}

std::string PuzzleLabel(const SheetPuzzle& puzzle, int number, bool showGrade) {
    std::string label = "Puzzle " + std::to_string(number);
    return showGrade ? label + " \u2014 " + GradeWords(puzzle) : label;
}

std::string AnswerLabel(const SheetPuzzle& puzzle, int number) {
    return "Answer " + std::to_string(number) + " \u2014 " + puzzle.source;
}

std::string PageNumberText(int page, int pages) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

std::string NoAnswerText(const SheetPuzzle& puzzle, int number) {
    // The empty text is what tells MakeSheet to draw the solved grid; any other text is printed in
    // its place.
    if (puzzle.assessment.solutions == 1) {
        return "";
    }
    return "Puzzle " + std::to_string(number) + " has " +
           (puzzle.assessment.solutions == 0 ? "no solution" : "more than one solution") +
           ", so it has no answer";
}

}  // namespace digitgen
