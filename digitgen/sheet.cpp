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
constexpr double StepsMm = 3.2;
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
            kids += (kids.empty() ? "" : " ") + Ref(kid);
        }
        file_.Object(pages_, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                 std::to_string(kids_.size()) + " >>");
        file_.Object(catalog_, "<< /Type /Catalog /Pages " + Ref(pages_) + " >>");
        const int info = file_.Reserve();
        file_.Object(info, "<< /Title " + PdfTextString(options.title) +
                               " /Creator (digitgen) /Producer (digitgen) >>");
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

// The title line at the top and the page number at the bottom.
void DrawFrame(SheetDocument& document, const PageKind& page, const std::string& title,
               const std::string& number) {
    document.Canvas().Gray(0);
    document.Line(document.Bold(), TitleMm, TitleRect(page), CodePointsOf(title));
    document.Line(document.Regular(), PageNumberMm, PageNumberRect(page), CodePointsOf(number),
                  Across::Centre);
}

// The grid with the givens in bold and, for an answer, the other digits of
// the solution in grey; each digit's ink centred in its cell.
void DrawGrid(SheetDocument& document, const PageRect& grid, const digit::Board& givens,
              const digit::Board* answer) {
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
            const auto digit = static_cast<char32_t>(U'0' + value);
            const GlyphBox ink = font.InkBoxOf(digit);
            const double scale = size / font.Font().unitsPerEm;
            const double centreX = grid.left + (index % 9 + 0.5) * cell;
            const double centreY = grid.top + (index / 9 + 0.5) * cell;
            canvas.Text(font, size, centreX - (ink.xMin + ink.xMax) / 2.0 * scale,
                        centreY + (ink.yMin + ink.yMax) / 2.0 * scale, std::u32string(1, digit));
        }
    }
    canvas.Gray(0);
}

int PagesFor(std::size_t items, int perPage) {
    return static_cast<int>((items + static_cast<std::size_t>(perPage) - 1) /
                            static_cast<std::size_t>(perPage));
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
    const PageKind puzzlePage{options.paper, options.perPage, false, false};
    const bool withSteps =
        std::any_of(puzzles.begin(), puzzles.end(),
                    [](const SheetPuzzle& puzzle) { return !puzzle.steps.empty(); });
    const PageKind answerPage{options.paper, withSteps ? AnswersWithStepsPerPage : AnswersPerPage,
                              true, withSteps};
    const int pages = PagesFor(puzzles.size(), puzzlePage.perPage) +
                      (options.answers ? PagesFor(puzzles.size(), answerPage.perPage) : 0);
    SheetDocument document(fonts, sink, options.paper);
    int page = 0;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const int slot = static_cast<int>(k % static_cast<std::size_t>(puzzlePage.perPage));
        if (slot == 0) {
            DrawFrame(document, puzzlePage, options.title, PageNumberText(++page, pages));
            document.Line(document.Regular(), PuzzleLabelMm, NameDateRect(puzzlePage),
                          CodePointsOf(NameDateText));
        }
        const int number = static_cast<int>(k) + 1;
        document.Line(document.Regular(), PuzzleLabelMm, LabelRect(puzzlePage, slot),
                      CodePointsOf(PuzzleLabel(puzzles[k], number, options.showGrade)));
        DrawGrid(document, GridRect(puzzlePage, slot), puzzles[k].board, nullptr);
        if (slot + 1 == puzzlePage.perPage || k + 1 == puzzles.size()) {
            document.EndPage();
        }
    }
    for (std::size_t k = 0; options.answers && k < puzzles.size(); ++k) {
        const int slot = static_cast<int>(k % static_cast<std::size_t>(answerPage.perPage));
        if (slot == 0) {
            DrawFrame(document, answerPage, "Answers \u2014 " + options.title,
                      PageNumberText(++page, pages));
        }
        const SheetPuzzle& puzzle = puzzles[k];
        const int number = static_cast<int>(k) + 1;
        document.Line(document.Regular(), AnswerLabelMm, LabelRect(answerPage, slot),
                      CodePointsOf(AnswerLabel(puzzle, number)));
        const std::string noAnswer = NoAnswerText(puzzle, number);
        const PageRect grid = GridRect(answerPage, slot);
        if (!noAnswer.empty()) {
            document.Paragraph(
                document.Regular(), AnswerLabelMm, grid,
                WrapText(document.Regular(), CodePointsOf(noAnswer), AnswerLabelMm, grid.width));
        } else {
            DrawGrid(document, grid, puzzle.board, &puzzle.assessment.solution);
            const PageRect steps = StepsRect(answerPage, slot);
            std::vector<std::u32string> lines;
            for (const std::string& step : puzzle.steps) {
                for (std::u32string& line :
                     WrapText(document.Regular(), CodePointsOf(step), StepsMm, steps.width)) {
                    lines.push_back(std::move(line));
                }
            }
            document.Paragraph(document.Regular(), StepsMm, steps, lines);
        }
        if (slot + 1 == answerPage.perPage || k + 1 == puzzles.size()) {
            document.EndPage();
        }
    }
    if (!document.Finish(options)) {
        error = "cannot write the PDF";
        return false;
    }
    return true;
}

}  // namespace digitgen
