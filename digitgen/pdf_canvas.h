// SPDX-License-Identifier: MIT
// The content stream of one PDF page, drawn in millimetres from the page's
// top-left corner as the sheet's layout gives them: filled rectangles,
// lines with square ends, and text in an embedded font.
#pragma once

#include <string>
#include <string_view>

#include "pdf_font.h"
#include "sheet.h"

namespace digitgen {

class PdfCanvas {
  public:
    explicit PdfCanvas(double pageHeightMm);

    // The grey of what is filled from now on: 0 black, 1 white.
    void Gray(double level);

    void Fill(const PageRect& rect);

    // A line of the width with square ends, which reach half the width
    // past its points, so that lines meet without gaps.
    void Line(double x1, double y1, double x2, double y2, double widthMm);

    // Text with its baseline's start at (x, baseline), sizeMm high (the em).
    void Text(PdfFont& font, double sizeMm, double x, double baseline, std::u32string_view text);

    // The content so far, emptied.
    std::string Take();

  private:
    std::string X(double mm) const;
    std::string Y(double mm) const;

    double pageHeightMm_;
    std::string content_;
};

// A length in millimetres in PDF points.
double PointsOf(double mm);

}  // namespace digitgen
