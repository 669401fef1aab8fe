// SPDX-License-Identifier: MIT
#include "pdf_canvas.h"

#include <utility>

namespace digitgen {

// Turns drawing calls in millimetres into PDF operators that collect in one string, which Take
// hands over and leaves empty. Positions pass through X and Y, plain lengths straight through
// PointsOf, and PdfNumber rounds each to hundredths of a point.
double PointsOf(double mm) {
    return mm * 72 / 25.4;
}

PdfCanvas::PdfCanvas(double pageHeightMm) : pageHeightMm_(pageHeightMm) {}

std::string PdfCanvas::X(double mm) const {
    return PdfNumber(PointsOf(mm));
}

// PDF counts y upwards from the bottom edge, so the distance from the top is taken from the page
// height: on a 297 mm page, 0 gives 841.89.
std::string PdfCanvas::Y(double mm) const {
    return PdfNumber(PointsOf(pageHeightMm_ - mm));
}

void PdfCanvas::Gray(double level) {
    content_ += PdfNumber(level) + " g\n";
}

// The re operator starts from the lower left corner, hence top + height.
void PdfCanvas::Fill(const PageRect& rect) {
    content_ += X(rect.left) + " " + Y(rect.top + rect.height) + " " +
                PdfNumber(PointsOf(rect.width)) + " " + PdfNumber(PointsOf(rect.height)) +
                " re f\n";
}

void PdfCanvas::Line(double x1, double y1, double x2, double y2, double widthMm) {
    content_ += PdfNumber(PointsOf(widthMm)) + " w 2 J " + X(x1) + " " + Y(y1) + " m " + X(x2) +
                " " + Y(y2) + " l S\n";
}

void PdfCanvas::Text(PdfFont& font, double sizeMm, double x, double baseline,
                     std::u32string_view text) {
    if (text.empty()) {
        return;
    }
    content_ += "BT /F" + std::to_string(font.ObjectNumber()) + " " + PdfNumber(PointsOf(sizeMm)) +
                " Tf " + X(x) + " " + Y(baseline) + " Td " + font.Encode(text) + " Tj ET\n";
}

std::string PdfCanvas::Take() {
    return std::exchange(content_, std::string());
}

}  // namespace digitgen
