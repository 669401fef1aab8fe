// SPDX-License-Identifier: MIT
// Text fitted into a width in an embedded font: broken into lines at its
// blanks, cut with "…" when it must not take more lines, and a line's
// baseline centred in the height of its place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pdf_font.h"

namespace digitgen {

// The lines of the text at the font size, each no wider than width. Lines
// break at blanks; a word wider than a line is broken where it must be.
std::vector<std::u32string> WrapText(const PdfFont& font, std::u32string_view text, double size,
                                     double width);

// At most maxLines lines of WrapText; when the text needs more, the last
// is cut short and ends in "…", still within the width.
std::vector<std::u32string> WrapAndCut(const PdfFont& font, std::u32string_view text, double size,
                                       double width, std::size_t maxLines);

// The height of a line of the font at the size: its ascent and descent.
double LineHeight(const TrueTypeFont& font, double size);

// The baseline of a line set in the middle of the height from top.
double CentredBaseline(const TrueTypeFont& font, double size, double top, double height);

}  // namespace digitgen
