// SPDX-License-Identifier: MIT
// The worksheet drawn into PDF after the layout of sheet_layout.cpp, one
// page at a time: each page is written out as soon as it is drawn, and the
// fonts, subset to what the pages used, at the end.
#include <algorithm>
#include <cmath>
#include <utility>

#include "pdf_canvas.h"
#include "sheet.h"
#include "system_desktop.h"
#include "text_fit.h"

namespace digitgen {

namespace {

// Text heights, in millimetres (the em of the font).
constexpr double TitleMm = 6;
constexpr double PageNumberMm = 3.5;
constexpr double PuzzleLabelMm = 4.2;
constexpr double AnswerLabelMm = 3.2;
constexpr double StepsMm = 3.2;          // 9 pt, the one size of the steps
constexpr double TitleTwoLinesMm = 4.6;  // a title of two lines: both in the title's place
constexpr double GridNumberMm = 3;
constexpr double NumberGray = 0.35;
constexpr double DigitOfCell = 0.6;  // a digit's em, of the cell's side
constexpr double SolvedGray = 0.5;   // the answer's own digits, beside the black givens

// Where the text goes in its place, across.
enum class Across { Left, Centre };

// The document being written: its pages go to the file as they are done.
class SheetDocument {
  public:
    SheetDocument(const SheetFonts& fonts, const PdfSink& sink, Paper paper)
        : file_(sink),
          catalog_(file_.Reserve()),
          pages_(file_.Reserve()),
          regular_(fonts.regular, file_.Reserve()),
          bold_(fonts.bold, file_.Reserve()),
          paper_(PaperRect(paper)),
          // The paper in whole points, as readers name its size (595 x 842
          // for A4); the page is drawn from the top of that height.
          widthPt_(std::round(PointsOf(paper_.width))),
          heightPt_(std::round(PointsOf(paper_.height))),
          canvas_(heightPt_ * 25.4 / 72) {}

    PdfCanvas& Canvas() { return canvas_; }
    PdfFont& Regular() { return regular_; }
    PdfFont& Bold() { return bold_; }

    // A line of text in its place, centred in its height.
    void Line(PdfFont& font, double sizeMm, const PageRect& where, std::u32string_view text,
              Across across = Across::Left) {
        const double width = font.Width(text, sizeMm);
        const double left =
            across == Across::Centre ? where.left + (where.width - width) / 2 : where.left;
        canvas_.Text(font, sizeMm, left,
                     CentredBaseline(font.Font(), sizeMm, where.top, where.height), text);
    }

    // Lines from the top of the place down, as many as it holds.
    void Paragraph(PdfFont& font, double sizeMm, const PageRect& where,
                   const std::vector<std::u32string>& lines) {
        const double height = LineHeight(font.Font(), sizeMm);
        double top = where.top;
        for (const std::u32string& line : lines) {
            if (top + height > where.top + where.height + 1e-9) {
                break;
            }
            Line(font, sizeMm, {where.left, top, where.width, height}, line);
            top += height;
        }
    }

    void EndPage() {
        const int content = file_.Reserve();
        const int page = file_.Reserve();
        file_.Stream(content, "", canvas_.Take());
        file_.Object(page,
                     "<< /Type /Page /Parent " + Ref(pages_) + " /MediaBox [0 0 " +
                         PdfNumber(widthPt_) + " " + PdfNumber(heightPt_) +
                         "] /Resources << /Font << /F" + std::to_string(regular_.ObjectNumber()) +
                         " " + Ref(regular_.ObjectNumber()) + " /F" +
                         std::to_string(bold_.ObjectNumber()) + " " + Ref(bold_.ObjectNumber()) +
                         " >> >> /Contents " + Ref(content) + " >>");
        kids_.push_back(page);
    }

    bool Finish(const SheetOptions& options) {
        regular_.WriteObjects(file_);
        bold_.WriteObjects(file_);
        std::string kids;
        for (const int kid : kids_) {
            if (!kids.empty()) {
                kids += ' ';
            }
            kids += Ref(kid);
        }
        file_.Object(pages_, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                 std::to_string(kids_.size()) + " >>");
        file_.Object(catalog_, "<< /Type /Catalog /Pages " + Ref(pages_) + " >>");
        const int info = file_.Reserve();
        // No clock: the file's date is the one given, so the same input
        // gives the same bytes.
        std::string date;
        if (options.date.size() == 10) {
            date = " /CreationDate (D:" + options.date.substr(0, 4) + options.date.substr(5, 2) +
                   options.date.substr(8, 2) + ")";
        }
        file_.Object(info, "<< /Title " + PdfTextString(options.title) +
                               " /Creator (digitgen) /Producer (digitgen)" + date + " >>");
        return file_.Finish(catalog_, info);
    }

  private:
    static std::string Ref(int object) { return std::to_string(object) + " 0 R"; }

    PdfFile file_;
    int catalog_;
    int pages_;
    PdfFont regular_;
    PdfFont bold_;
    PageRect paper_;
    double widthPt_;
    double heightPt_;
    PdfCanvas canvas_;
    std::vector<int> kids_;
};

// The title at the top, on two lines at a smaller size when one does not
// hold it and cut with "…" when two do not, and the page number at the
// bottom.
void DrawFrame(SheetDocument& document, const PageKind& page, const std::string& title,
               const std::string& number) {
    document.Canvas().Gray(0);
    const PageRect place = TitleRect(page);
    const std::u32string text = CodePointsOf(title);
    PdfFont& bold = document.Bold();
    if (WrapText(bold, text, TitleMm, place.width).size() == 1) {
        document.Line(bold, TitleMm, place, text);
    } else {
        const std::vector<std::u32string> lines =
            WrapAndCut(bold, text, TitleTwoLinesMm, place.width, TitleLines);
        const double height = place.height / static_cast<double>(lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            document.Line(
                bold, TitleTwoLinesMm,
                {place.left, place.top + static_cast<double>(k) * height, place.width, height},
                lines[k]);
        }
    }
    document.Line(document.Regular(), PageNumberMm, PageNumberRect(page), CodePointsOf(number),
                  Across::Centre);
}

// A label on one line, cut with "…" where it would run past its place.
void DrawLabel(SheetDocument& document, double sizeMm, const PageRect& place,
               const std::string& text) {
    PdfFont& font = document.Regular();
    document.Line(font, sizeMm, place,
                  WrapAndCut(font, CodePointsOf(text), sizeMm, place.width, 1)[0]);
}

// The grid with the givens in bold and, for an answer, the other digits of
// the solution in grey; each digit's ink centred in its cell. Numbered, its
// rows and columns carry 1-9 in the margin.
void DrawGrid(SheetDocument& document, const PageRect& grid, const digit::Board& givens,
              const digit::Board* answer, bool numbered) {
    PdfCanvas& canvas = document.Canvas();
    const double cell = grid.width / 9;
    canvas.Gray(1);
    canvas.Fill(grid);
    canvas.Gray(0);
    for (const bool thick : {false, true}) {  // thin lines first, so thick ones cover them
        for (int k = 0; k <= 9; ++k) {
            if ((k % 3 == 0) != thick) {
                continue;
            }
            const double offset = k * cell;
            const double width = thick ? ThickLineMm : ThinLineMm;
            canvas.Line(grid.left + offset, grid.top, grid.left + offset, grid.top + grid.height,
                        width);
            canvas.Line(grid.left, grid.top + offset, grid.left + grid.width, grid.top + offset,
                        width);
        }
    }
    auto centred = [&](PdfFont& font, double size, const PageRect& place, char32_t digit) {
        const GlyphBox ink = font.InkBoxOf(digit);
        const double scale = size / font.Font().unitsPerEm;
        canvas.Text(font, size, place.left + place.width / 2 - (ink.xMin + ink.xMax) / 2.0 * scale,
                    place.top + place.height / 2 + (ink.yMin + ink.yMax) / 2.0 * scale,
                    std::u32string(1, digit));
    };
    if (numbered) {
        canvas.Gray(NumberGray);
        for (int k = 1; k <= 9; ++k) {
            const auto digit = static_cast<char32_t>(U'0' + k);
            centred(document.Regular(), GridNumberMm, RowNumberRect(grid, k), digit);
            centred(document.Regular(), GridNumberMm, ColumnNumberRect(grid, k), digit);
        }
    }
    const double size = cell * DigitOfCell;
    for (const bool given : {true, false}) {
        PdfFont& font = given ? document.Bold() : document.Regular();
        canvas.Gray(given ? 0 : SolvedGray);
        for (int index = 0; index < 81; ++index) {
            const bool isGiven = !digit::IsEmpty(givens[index]);
            if (isGiven != given || (!given && answer == nullptr)) {
                continue;
            }
            const digit::Cell value = given ? givens[index] : (*answer)[index];
            if (value < 1 || value > 9) {
                continue;
            }
            const int row = index / 9;
            const int column = index % 9;
            centred(font, size, {grid.left + column * cell, grid.top + row * cell, cell, cell},
                    static_cast<char32_t>(U'0' + value));
        }
    }
    canvas.Gray(0);
}

int PagesFor(std::size_t items, int perPage) {
    return static_cast<int>((items + static_cast<std::size_t>(perPage) - 1) /
                            static_cast<std::size_t>(perPage));
}

// The students' pages: the puzzles, perPage a page.
void WritePuzzlePages(SheetDocument& document, const std::vector<SheetPuzzle>& puzzles,
                      const SheetOptions& options) {
    const PageKind kind{options.paper, options.perPage, false, options.steps};
    const int pages = PagesFor(puzzles.size(), kind.perPage);
    int page = 0;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const int slot = static_cast<int>(k % static_cast<std::size_t>(kind.perPage));
        if (slot == 0) {
            DrawFrame(document, kind, options.title, PageNumberText(++page, pages));
            DrawLabel(document, PuzzleLabelMm, NameDateRect(kind), NameDateLine(options.date));
        }
        const int number = static_cast<int>(k) + 1;
        DrawLabel(document, PuzzleLabelMm, LabelRect(kind, slot),
                  PuzzleLabel(puzzles[k], number, options.showGrade));
        DrawGrid(document, GridRect(kind, slot), puzzles[k].board, nullptr, NumberedGrids(kind));
        if (slot + 1 == kind.perPage || k + 1 == puzzles.size()) {
            document.EndPage();
        }
    }
}

// What stands in the place of an answer that a puzzle does not have.
void DrawNoAnswer(SheetDocument& document, const PageRect& place, const std::string& text) {
    document.Paragraph(
        document.Regular(), AnswerLabelMm, place,
        WrapText(document.Regular(), CodePointsOf(text), AnswerLabelMm, place.width));
}

// The key without steps: nine answers a page.
void WriteAnswerPages(SheetDocument& document, const std::vector<SheetPuzzle>& puzzles,
                      const SheetOptions& options) {
    const PageKind kind{options.paper, AnswersPerPage, true, false};
    const int pages = PagesFor(puzzles.size(), kind.perPage);
    int page = 0;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const int slot = static_cast<int>(k % static_cast<std::size_t>(kind.perPage));
        if (slot == 0) {
            DrawFrame(document, kind, "Answers \u2014 " + options.title,
                      KeyPageNumberText(++page, pages));
        }
        const SheetPuzzle& puzzle = puzzles[k];
        const int number = static_cast<int>(k) + 1;
        DrawLabel(document, AnswerLabelMm, LabelRect(kind, slot), AnswerLabel(puzzle, number));
        const std::string noAnswer = NoAnswerText(puzzle, number);
        if (!noAnswer.empty()) {
            DrawNoAnswer(document, GridRect(kind, slot), noAnswer);
        } else {
            DrawGrid(document, GridRect(kind, slot), puzzle.board, &puzzle.assessment.solution,
                     true);
        }
        if (slot + 1 == kind.perPage || k + 1 == puzzles.size()) {
            document.EndPage();
        }
    }
}

// The key with steps, laid out by FlowAnswers: the steps at one size,
// going on to the next page where they are long.
void WriteStepsPages(SheetDocument& document, const std::vector<SheetPuzzle>& puzzles,
                     const SheetOptions& options) {
    const PageKind kind{options.paper, AnswersWithStepsPerPage, true, true};
    const double width = StepsColumnWidth(options.paper);
    std::vector<std::vector<std::u32string>> lines(puzzles.size());
    std::vector<std::size_t> counts(puzzles.size());
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        if (puzzles[k].assessment.solutions != 1) {
            continue;
        }
        for (const std::string& step : puzzles[k].steps) {
            for (std::u32string& line :
                 WrapText(document.Regular(), CodePointsOf(step), StepsMm, width)) {
                lines[k].push_back(std::move(line));
            }
        }
        // A grid is drawn even for a path of no steps.
        counts[k] = std::max<std::size_t>(lines[k].size(), 1);
    }
    const double lineHeight = LineHeight(document.Regular().Font(), StepsMm);
    const std::vector<FlowedAnswer> flow = FlowAnswers(options.paper, counts, lineHeight);
    int pages = 0;
    for (const FlowedAnswer& answer : flow) {
        pages = std::max(pages, answer.page + 1);
        for (const StepsRun& run : answer.runs) {
            pages = std::max(pages, run.page + 1);
        }
    }
    int page = -1;
    auto turnTo = [&](int wanted) {
        while (page < wanted) {
            if (page >= 0) {
                document.EndPage();
            }
            ++page;
            DrawFrame(document, kind, "Answers \u2014 " + options.title,
                      KeyPageNumberText(page + 1, pages));
        }
    };
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const SheetPuzzle& puzzle = puzzles[k];
        const FlowedAnswer& place = flow[k];
        const int number = static_cast<int>(k) + 1;
        turnTo(place.page);
        DrawLabel(document, AnswerLabelMm, place.label, AnswerLabel(puzzle, number));
        if (counts[k] == 0) {
            DrawNoAnswer(document, place.grid, NoAnswerText(puzzle, number));
            continue;
        }
        DrawGrid(document, place.grid, puzzle.board, &puzzle.assessment.solution, true);
        for (const StepsRun& run : place.runs) {
            turnTo(run.page);
            if (run.label.height > 0) {
                DrawLabel(document, AnswerLabelMm, run.label, ContinuedLabel(number));
            }
            const auto first = lines[k].begin() + static_cast<std::ptrdiff_t>(run.firstLine);
            const std::size_t available =
                lines[k].size() - std::min(lines[k].size(), run.firstLine);
            document.Paragraph(
                document.Regular(), StepsMm, run.area,
                {first, first + static_cast<std::ptrdiff_t>(std::min(run.lineCount, available))});
        }
    }
    if (page >= 0) {
        document.EndPage();
    }
}

}  // namespace

bool LoadSheetFonts(SheetFonts& fonts, std::string& error) {
    for (const bool bold : {false, true}) {
        std::string bytes;
        std::string why;
        if (!digit::sys::ReadSystemFont("Tahoma", bold, bytes, why)) {
            error = why;
            return false;
        }
        if (!ParseTrueType(std::move(bytes), bold ? fonts.bold : fonts.regular, why)) {
            error =
                std::string("the font Tahoma") + (bold ? " Bold" : "") + " cannot be used: " + why;
            return false;
        }
    }
    return true;
}

bool WriteSheet(const std::vector<SheetPuzzle>& puzzles, const SheetOptions& options,
                const SheetFonts& fonts, const PdfSink& sink, std::string& error) {
    SheetDocument document(fonts, sink, options.paper);
    if (!options.answersOnly) {
        WritePuzzlePages(document, puzzles, options);
    }
    if (options.answers || options.answersOnly) {
        if (options.steps) {
            WriteStepsPages(document, puzzles, options);
        } else {
            WriteAnswerPages(document, puzzles, options);
        }
    }
    if (!document.Finish(options)) {
        error = "cannot write the PDF";
        return false;
    }
    return true;
}

}  // namespace digitgen
