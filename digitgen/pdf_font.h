// SPDX-License-Identifier: MIT
// A TrueType font embedded in a PDF as a composite font (Type0 over a
// CIDFontType2, Identity-H encoding): text is written as glyph ids, the
// font remembers the glyphs it has written and, at the end, embeds the
// font subset to them, their widths from the font's metrics and a
// ToUnicode map, so that the text can be searched and copied.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "pdf_file.h"
#include "truetype_font.h"

namespace digitgen {

class PdfFont {
  public:
    // The font is drawn from; object is the number the pages refer to.
    PdfFont(const TrueTypeFont& font, int object);

    // The text's glyph ids as a hex string for the Tj operator.
    std::string Encode(std::u32string_view text);

    // How wide the text is at a font size, in the units of the size.
    double Width(std::u32string_view text, double size) const;

    // The ink box of a character's glyph at a font size, from its origin.
    GlyphBox InkBoxOf(char32_t code) const;

    const TrueTypeFont& Font() const { return font_; }
    int ObjectNumber() const { return object_; }

    // Writes the font's objects: the Type0 font, its CIDFont, descriptor,
    // subset font program and ToUnicode map.
    void WriteObjects(PdfFile& file) const;

  private:
    const TrueTypeFont& font_;
    int object_;
    std::map<GlyphId, char32_t> used_;  // each glyph written, with its character
};

}  // namespace digitgen
