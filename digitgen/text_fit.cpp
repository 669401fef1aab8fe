// SPDX-License-Identifier: MIT
#include "text_fit.h"

namespace digitgen {

namespace {

// Breaks text into lines by measuring whole candidate lines with the font, and works out where a
// line sits vertically. WrapAndCut runs WrapText first and then shortens only the last line it
// keeps. The two vertical measures share the font's line ascender and descender, scaled from font
// units by size / unitsPerEm. Nothing is kept between calls.
constexpr char32_t Ellipsis = U'\u2026';

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t';
}

}  // namespace

std::vector<std::u32string> WrapText(const PdfFont& font, std::u32string_view text, double size,
                                     double width) {
    std::vector<std::u32string> lines;
    std::u32string line;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsBlank(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end])) {
            ++end;
        }
        std::u32string_view word = text.substr(at, end - at);
        const std::u32string joined =
            line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
        if (font.Width(joined, size) <= width) {
            line = joined;
            at = end;
            continue;
        }
        // The word is not consumed here: at stays put, so the next pass measures the same word
        // again on an empty line.
        if (!line.empty()) {
            lines.push_back(line);
            line.clear();
            continue;
        }
        // A word that no line holds: as much of it as fits, at least one character.
        std::size_t fits = 1;
        // The one character taken unmeasured keeps the loop moving even when width is narrower
        // than it; that line is then too wide. The rest of the word is treated as a new word, and
        // later words may join it on its line.
        while (fits < word.size() && font.Width(word.substr(0, fits + 1), size) <= width) {
            ++fits;
        }
        lines.emplace_back(word.substr(0, fits));
        at += fits;
    }
    // Empty or all-blank text gives one empty line, so the result always has a line.
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::u32string> WrapAndCut(const PdfFont& font, std::u32string_view text, double size,
                                       double width, std::size_t maxLines) {
    std::vector<std::u32string> lines = WrapText(font, text, size, width);
    // A maxLines of 0 means no limit, which also keeps back() below from being called on an empty
    // vector.
    if (lines.size() <= maxLines || maxLines == 0) {
        return lines;
    }
    lines.resize(maxLines);
    std::u32string& last = lines.back();
    // The rest of the text would follow: the last line ends in "…" at once.
    while (!last.empty() && font.Width(last + Ellipsis, size) > width) {
        last.pop_back();
    }
    // Cutting may stop just after a word, which would leave a blank before the "…".
    while (!last.empty() && IsBlank(last.back())) {
        last.pop_back();
    }
    last += Ellipsis;
    return lines;
}

double LineHeight(const TrueTypeFont& font, double size) {
    return static_cast<double>(font.lineAscender - font.lineDescender) * size / font.unitsPerEm;
}

double CentredBaseline(const TrueTypeFont& font, double size, double top, double height) {
    // With ascender 800, descender -200, 1000 units per em and size 10, the line is 10 high; in a
    // height of 20 from top 0 the baseline is 5 + 8 = 13, so values grow downwards.
    return top + (height - LineHeight(font, size)) / 2 +
           static_cast<double>(font.lineAscender) * size / font.unitsPerEm;
}

}  // namespace digitgen
