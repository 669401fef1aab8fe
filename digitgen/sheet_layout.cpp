// SPDX-License-Identifier: MIT
// Where the parts of a worksheet's pages stand, and their texts: what the
// drawing follows and the tests measure, apart from the drawing itself.
#include <algorithm>
#include <cmath>

#include "sheet.h"

namespace digitgen {

namespace {

// Computes in millimetres where the parts of a page stand, and builds the texts printed there.
// SlotRect divides the area between the heading and the page number into equal slots; GridRect
// places a square in a slot, and the label and steps are then measured from that grid, so a change
// to it moves them too. FlowAnswers borrows the grid size and steps column of a fixed slot but
// stacks its blocks down the page by their real length. Nothing is kept between calls, so the same
// arguments give the same places.
constexpr double MarginMm = 15;
constexpr double TitleHeightMm = 10;
constexpr double NameDateHeightMm = 7;
constexpr double PageNumberHeightMm = 6;
constexpr double NumberStripMm = 4;  // the row and column numbers beside a grid
constexpr double NoAnswerHeightMm = 10;

struct Slots {
    int columns = 1;
    int rows = 1;
};

// Answers with steps take one column, with a row for each answer, to leave room at the right. Any
// count not listed, such as the nine of a plain answer page, gets three by three.
Slots SlotsOf(const PageKind& page) {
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

double AreaTop(const PageKind& page) {
    // On a puzzle page this is 15 + 10 + 2 + 7 + 2 = 36 mm; an answer page has no name line and
    // starts at 27 mm.
    return MarginMm + TitleHeightMm + 2 + (page.answers ? 0 : NameDateHeightMm + 2);
}

double AreaBottom(Paper paper) {
    return PaperRect(paper).height - MarginMm - PageNumberHeightMm;
}

double Strip(const PageKind& page) {
    return NumberedGrids(page) ? NumberStripMm : 0;
}

// Slots count from 0 along the rows: with six on a page, slot 4 is in row 4 / 2 = 2 and column 4 %
// 2 = 0, the bottom left.
PageRect SlotRect(const PageKind& page, int slot) {
    const PageRect paper = PaperRect(page.paper);
    const Slots slots = SlotsOf(page);
    const double top = AreaTop(page);
    const double bottom = AreaBottom(page.paper);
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
    // Starts 3 mm below the slots' area and so reaches 3 mm into the bottom margin: on A4 from 279
    // to 285 mm, with the area ending at 276.
    return {MarginMm, paper.height - MarginMm - PageNumberHeightMm + 3, paper.width - 2 * MarginMm,
            PageNumberHeightMm};
}

bool NumberedGrids(const PageKind& page) {
    return page.answers || page.steps;
}

PageRect RowNumberRect(const PageRect& grid, int row) {
    // Rows count from 1, hence the row - 1. The strip lies outside the grid and ends 0.5 mm short
    // of it, so the number keeps clear of the thick border.
    const double cell = grid.width / 9;
    return {grid.left - NumberStripMm, grid.top + (row - 1) * cell, NumberStripMm - 0.5, cell};
}

PageRect ColumnNumberRect(const PageRect& grid, int column) {
    const double cell = grid.width / 9;
    return {grid.left + (column - 1) * cell, grid.top - NumberStripMm, cell, NumberStripMm - 0.5};
}

PageRect GridRect(const PageKind& page, int slot) {
    const PageRect area = SlotRect(page, slot);
    const double label = LabelHeight(page);
    const double gap = Gap(page);
    const double strip = Strip(page);
    if (page.answers && page.steps) {
        // The grid at the left, its steps at the right.
        const double side = std::min(area.width * 0.42, area.height - label - gap) - strip;
        return {area.left + strip, area.top + label + strip, side, side};
    }
    // The largest square that leaves room for label, gap and number strip. Four on an A4 page
    // without numbers have slots of 90 by 120 mm, so the side is min(90 - 8, 120 - 8 - 8) = 82,
    // and the grid stands 4 mm in from the slot's left.
    const double side = std::min(area.width - gap - strip, area.height - label - gap - strip);
    return {area.left + strip + (area.width - strip - side) / 2, area.top + label + strip, side,
            side};
}

PageRect LabelRect(const PageKind& page, int slot) {
    const PageRect grid = GridRect(page, slot);
    const double label = LabelHeight(page);
    const double strip = Strip(page);
    // From the grid's left to the slot's right: a label may be wider than
    // a small grid.
    const PageRect area = SlotRect(page, slot);
    const double left = grid.left - strip;
    // The label ends above the column numbers, not on them, and is 1 mm lower than its allotted
    // height to leave air below.
    return {left, grid.top - strip - label, area.left + area.width - left, label - 1};
}

PageRect StepsRect(const PageKind& page, int slot) {
    const PageRect area = SlotRect(page, slot);
    const PageRect grid = GridRect(page, slot);
    const double left = grid.left + grid.width + Gap(page);
    return {left, grid.top, area.left + area.width - left, area.top + area.height - grid.top};
}

// Any slot would do, as the width is the same in all of them; on A4 it is 195 - 92 = 103 mm. Text
// has to be broken to this width before its lines are counted for FlowAnswers.
double StepsColumnWidth(Paper paper) {
    return StepsRect({paper, AnswersWithStepsPerPage, true, true}, 0).width;
}

// Keeps a page and a height y, the top of the next block. The lineHeight must be above zero and
// small enough for one line to fit under a continuation label, or the inner loop would turn pages
// without end.
std::vector<FlowedAnswer> FlowAnswers(Paper paper, const std::vector<std::size_t>& lineCounts,
                                      double lineHeight) {
    const PageKind kind{paper, AnswersWithStepsPerPage, true, true};
    const PageRect first = GridRect(kind, 0);
    const PageRect column = StepsRect(kind, 0);
    const double top = AreaTop(kind);
    const double bottom = AreaBottom(paper);
    const double left = MarginMm;
    const double width = PaperRect(paper).width - 2 * MarginMm;
    const double label = LabelHeight(kind);
    const double gap = Gap(kind);
    std::vector<FlowedAnswer> answers;
    int page = 0;
    double y = top;
    for (const std::size_t lines : lineCounts) {
        const bool hasGrid = lines > 0;
        // Room for label and grid is asked for, but not for the steps, which may run over. On A4
        // that is 6 + 4 + 68 = 78 mm, against 16 for an answer without a grid.
        const double need = label + (hasGrid ? NumberStripMm + first.width : NoAnswerHeightMm);
        // The tiny allowance keeps rounding from pushing out a block that fits exactly. A block
        // already at the top stays there, since turning the page would gain no room and leave an
        // empty one.
        if (y + need > bottom + 1e-9 && y > top) {
            ++page;
            y = top;
        }
        FlowedAnswer answer;
        answer.page = page;
        answer.label = {left, y, width, label - 1};
        if (!hasGrid) {
            // Takes the strip's width back off, so that the line of text starts at the margin,
            // under its label.
            answer.grid = {first.left - NumberStripMm, y + label, width, NoAnswerHeightMm};
            answers.push_back(answer);
            y += need + gap;
            continue;
        }
        answer.grid = {first.left, y + label + NumberStripMm, first.width, first.width};
        double lineTop = answer.grid.top;
        double end = answer.grid.top + answer.grid.height;
        std::size_t done = 0;
        PageRect continued{};
        while (done < lines) {
            // Whole lines that still fit, never below 0. With lines of 4 mm on A4, the first page
            // takes (276 - 37) / 4, so 59, and a full continuation page (276 - 33) / 4, so 60.
            const auto fit = static_cast<std::size_t>(
                std::max(0.0, std::floor((bottom - lineTop) / lineHeight + 1e-9)));
            if (fit == 0) {
                ++page;
                continued = {left, top, width, label - 1};
                lineTop = top + label;
                // The grid stays behind on an earlier page, so its bottom must no longer hold down
                // the next answer; the end is measured afresh from here.
                end = lineTop;
                continue;
            }
            const std::size_t count = std::min(fit, lines - done);
            const double height = static_cast<double>(count) * lineHeight;
            answer.runs.push_back(
                {page, continued, {column.left, lineTop, column.width, height}, done, count});
            done += count;
            lineTop += height;
            end = std::max(end, lineTop);
            // The label belongs to the first run after a page turn, so it is cleared once that run
            // has taken it.
            continued = {};
        }
        answers.push_back(answer);
        // The next answer starts below the grid or the steps, whichever reaches lower. In the 4 mm
        // example, 100 lines leave 41 for the second page, which end at 33 + 164 = 197; y is then
        // 202, and as 202 + 78 is past 276, the next grid goes to a new page.
        y = end + gap;
    }
    return answers;
}

std::string PuzzleLabel(const SheetPuzzle& puzzle, int number, bool showGrade) {
    std::string label = "Puzzle " + std::to_string(number);
    return showGrade ? label + " \u2014 " + GradeWords(puzzle) : label;
}

std::string AnswerLabel(const SheetPuzzle& puzzle, int number) {
    return "Answer " + std::to_string(number) + " \u2014 " + puzzle.source;
}

std::string ContinuedLabel(int number) {
    return "Answer " + std::to_string(number) + ", continued";
}

std::string PageNumberText(int page, int pages) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

std::string KeyPageNumberText(int page, int pages) {
    return "Key, page " + std::to_string(page) + " of " + std::to_string(pages);
}

std::string NameDateLine(const std::string& date) {
    if (date.empty()) {
        return NameDateText;
    }
    return "Name: ______________________________    Date: " + date;
}

std::string NoAnswerText(const SheetPuzzle& puzzle, int number) {
    // The empty text is the sign that the puzzle has an answer to show.
    if (puzzle.assessment.solutions == 1) {
        return "";
    }
    return "Puzzle " + std::to_string(number) + " has " +
           (puzzle.assessment.solutions == 0 ? "no solution" : "more than one solution") +
           ", so it has no answer";
}

}  // namespace digitgen
