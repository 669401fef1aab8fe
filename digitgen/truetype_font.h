// SPDX-License-Identifier: MIT
// A TrueType font file read for embedding in a PDF: its tables, the glyph of
// each character (the Unicode cmap), each glyph's advance width and outline
// data, and the metrics that a PDF font descriptor names. Every offset is
// checked against the file, so a damaged font is refused, never read past.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contract.h"

namespace digitgen {

using GlyphId = std::uint16_t;

struct FontTable {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// The ink box of a glyph in font units; all zero for a glyph without ink.
struct GlyphBox {
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;
};

struct TrueTypeFont {
    std::string data;                         // the whole file
    std::map<std::string, FontTable> tables;  // by tag, "glyf", "head", ...
    int unitsPerEm = 0;
    int glyphCount = 0;
    bool longOffsets = false;  // head.indexToLocFormat
    int ascender = 0;          // hhea, font units
    int descender = 0;         // hhea, negative below the baseline
    int capHeight = 0;         // OS/2 where it has one, else the ascender
    // The line's ascent and descent that text is set with: OS/2's
    // typographic ones where the font has them, else hhea's.
    int lineAscender = 0;
    int lineDescender = 0;
    GlyphBox box;  // head: the box of all glyphs
    std::string postScriptName;
    std::vector<std::uint16_t> advances;  // by glyph
    std::vector<GlyphId> glyphOfCode;     // by Unicode code point of the BMP; 0 for none
};

// Reads a font file. False, with the reason in error, when it is no TrueType
// font with outlines (glyf) and a Unicode cmap, or any table is damaged.
[[nodiscard]] bool ParseTrueType(std::string data, TrueTypeFont& font, std::string& error);

// The glyph of a character; 0 (the font's missing-glyph box) when it has none.
GlyphId GlyphOf(const TrueTypeFont& font, char32_t code);

int AdvanceOf(const TrueTypeFont& font, GlyphId glyph);

// The outline data of a glyph in the glyf table; empty for a glyph without
// ink (a space).
std::string_view GlyphData(const TrueTypeFont& font, GlyphId glyph);

GlyphBox InkBox(const TrueTypeFont& font, GlyphId glyph);

// Big-endian numbers of a font's bytes, which the caller has bounds-checked.
inline std::uint16_t ReadU16(std::string_view bytes, std::size_t at) {
    DIGIT_ASSERT(at <= bytes.size() && bytes.size() - at >= 2);
    return static_cast<std::uint16_t>((static_cast<unsigned char>(bytes[at]) << 8) |
                                      static_cast<unsigned char>(bytes[at + 1]));
}

inline std::int16_t ReadS16(std::string_view bytes, std::size_t at) {
    return static_cast<std::int16_t>(ReadU16(bytes, at));
}

inline std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(ReadU16(bytes, at)) << 16) | ReadU16(bytes, at + 2);
}

}  // namespace digitgen
