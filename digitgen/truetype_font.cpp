// SPDX-License-Identifier: MIT
#include "truetype_font.h"

#include <algorithm>
#include <utility>

namespace digitgen {

namespace {

// The part of the file that a table takes, or empty when it is missing.
std::string_view TableBytes(const TrueTypeFont& font, const char* tag) {
    const auto found = font.tables.find(tag);
    if (found == font.tables.end()) {
        return {};
    }
    // The range was checked by ReadTableDirectory, so substr cannot throw. The view borrows
    // font.data and is valid only while that string is unchanged.
    return std::string_view(font.data).substr(found->second.offset, found->second.length);
}

// Checks each table's range against the file once, so later readers need only compare their
// offsets with the size of their own table. When a tag is repeated, the last record wins.
bool ReadTableDirectory(TrueTypeFont& font, std::string& error) {
    const std::string_view file = font.data;
    if (file.size() < 12) {
        error = "too short for a font";
        return false;
    }
    const std::uint32_t version = ReadU32(file, 0);
    if (version != 0x00010000 && version != 0x74727565) {  // 1.0 or 'true'
        error = "not a TrueType font";
        return false;
    }
    const std::size_t count = ReadU16(file, 4);
    if (file.size() < 12 + 16 * count) {
        error = "its table directory is cut short";
        return false;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t record = 12 + 16 * k;
        const FontTable table{ReadU32(file, record + 8), ReadU32(file, record + 12)};
        // The length is compared with what is left after the offset, so no sum of the two can wrap
        // around.
        if (table.offset > file.size() || table.length > file.size() - table.offset) {
            error = "a table lies past the end of the file";
            return false;
        }
        font.tables[std::string(file.substr(record, 4))] = table;
    }
    return true;
}

bool ReadHeader(TrueTypeFont& font, std::string& error) {
    const std::string_view head = TableBytes(font, "head");
    const std::string_view maxp = TableBytes(font, "maxp");
    const std::string_view hhea = TableBytes(font, "hhea");
    // These sizes cover the fixed offsets read below from the three tables.
    if (head.size() < 54 || maxp.size() < 6 || hhea.size() < 36 ||
        TableBytes(font, "glyf").empty()) {
        error = "a table of outlines or metrics is missing";
        return false;
    }
    font.unitsPerEm = ReadU16(head, 18);
    font.box = {ReadS16(head, 36), ReadS16(head, 38), ReadS16(head, 40), ReadS16(head, 42)};
    font.longOffsets = ReadS16(head, 50) == 1;
    font.glyphCount = ReadU16(maxp, 4);
    font.ascender = ReadS16(hhea, 4);
    font.descender = ReadS16(hhea, 6);
    // OS/2 is optional: without it, or when it is too short, the hhea values stand in for the line
    // metrics and the ascender for the cap height.
    font.capHeight = font.ascender;
    font.lineAscender = font.ascender;
    font.lineDescender = font.descender;
    const std::string_view os2 = TableBytes(font, "OS/2");
    if (os2.size() >= 78) {
        font.lineAscender = ReadS16(os2, 68);
        font.lineDescender = ReadS16(os2, 70);
    }
    // The cap height exists only from version 2 of the table on.
    if (os2.size() >= 90 && ReadU16(os2, 0) >= 2) {
        font.capHeight = ReadS16(os2, 88);
    }
    if (font.unitsPerEm < 16 || font.glyphCount == 0) {
        error = "its header is damaged";
        return false;
    }
    const std::size_t locaEntry = font.longOffsets ? 4 : 2;
    // The index has one entry more than there are glyphs, since a glyph ends where the next
    // begins: 100 glyphs with short offsets need 202 bytes. GlyphData relies on this check when it
    // reads entry glyph + 1.
    if (TableBytes(font, "loca").size() <
        locaEntry * (static_cast<std::size_t>(font.glyphCount) + 1)) {
        error = "its glyph index is cut short";
        return false;
    }
    const std::size_t metrics = ReadU16(hhea, 34);
    const std::string_view hmtx = TableBytes(font, "hmtx");
    // Refusing zero metrics also keeps metrics - 1 below from wrapping.
    if (metrics == 0 || hmtx.size() < 4 * metrics) {
        error = "its widths are cut short";
        return false;
    }
    font.advances.resize(static_cast<std::size_t>(font.glyphCount));
    for (std::size_t glyph = 0; glyph < font.advances.size(); ++glyph) {
        // Glyphs past the last full entry share its advance: with 3 metrics, glyphs 2, 3 and 4 all
        // read at byte 8.
        font.advances[glyph] = ReadU16(hmtx, 4 * std::min(glyph, metrics - 1));
    }
    return true;
}

// Glyphs of a format 4 subtable (segments of the BMP).
bool ReadFormat4(TrueTypeFont& font, std::string_view table, std::string& error) {
    // Set first so that each early return carries it; cleared on success.
    error = "its character map is damaged";
    if (table.size() < 14) {
        return false;
    }
    const std::size_t segments = ReadU16(table, 6) / 2;
    const std::size_t ends = 14;
    // Two padding bytes separate the end codes from the start codes. With 2 segments the arrays
    // begin at 14, 20, 24 and 28, and the table needs at least 32 bytes.
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t ranges = deltas + 2 * segments;
    if (table.size() < ranges + 2 * segments) {
        return false;
    }
    // One entry for each 16-bit code, so the writes below stay in range; codes without a glyph
    // keep 0, the missing glyph.
    font.glyphOfCode.assign(0x10000, 0);
    for (std::size_t s = 0; s < segments; ++s) {
        const unsigned end = ReadU16(table, ends + 2 * s);
        const unsigned start = ReadU16(table, starts + 2 * s);
        const unsigned delta = ReadU16(table, deltas + 2 * s);
        const std::size_t rangeAt = ranges + 2 * s;
        const unsigned range = ReadU16(table, rangeAt);
        for (unsigned code = start; code <= end && code < 0xFFFF; ++code) {
            unsigned glyph = 0;
            if (range == 0) {
                // The delta is added modulo 65536, so it can act as a negative number: code 65
                // with delta 65507 gives 65572, which wraps to glyph 36.
                glyph = (code + delta) & 0xFFFFU;
            } else {
                // The range counts bytes from its own position, not from the start of the table:
                // rangeAt 28, range 4 and the fourth code of the segment give 28 + 4 + 6 = 38.
                const std::size_t at = rangeAt + range + 2 * static_cast<std::size_t>(code - start);
                if (at + 2 > table.size()) {
                    return false;
                }
                glyph = ReadU16(table, at);
                // A 0 here means no glyph and must not be shifted by the delta into a real one.
                glyph = glyph == 0 ? 0 : (glyph + delta) & 0xFFFFU;
            }
            // A glyph number beyond the font's count is ignored and its code stays unmapped.
            if (glyph < static_cast<unsigned>(font.glyphCount)) {
                font.glyphOfCode[code] = static_cast<GlyphId>(glyph);
            }
        }
    }
    error.clear();
    return true;
}

bool ReadCharacterMap(TrueTypeFont& font, std::string& error) {
    const std::string_view cmap = TableBytes(font, "cmap");
    if (cmap.size() >= 4) {
        const std::size_t count = ReadU16(cmap, 2);
        for (std::size_t k = 0; k < count && 4 + 8 * k + 8 <= cmap.size(); ++k) {
            const std::size_t record = 4 + 8 * k;
            const unsigned platform = ReadU16(cmap, record);
            const unsigned encoding = ReadU16(cmap, record + 2);
            const std::size_t offset = ReadU32(cmap, record + 4);
            const bool unicode = platform == 0 || (platform == 3 && encoding == 1);
            // The first Unicode subtable in format 4 is used; those in other formats are passed
            // over.
            if (unicode && offset + 4 <= cmap.size() && ReadU16(cmap, offset) == 4) {
                const std::size_t length = ReadU16(cmap, offset + 2);
                // substr shortens a length that runs past the table, and ReadFormat4 checks the
                // size it receives.
                return ReadFormat4(font, cmap.substr(offset, length), error);
            }
        }
    }
    error = "it has no Unicode character map";
    return false;
}

// The PostScript name (name 6), which the PDF's font names carry.
std::string PostScriptName(const TrueTypeFont& font) {
    const std::string_view name = TableBytes(font, "name");
    if (name.size() >= 6) {
        const std::size_t count = ReadU16(name, 2);
        const std::size_t strings = ReadU16(name, 4);
        for (std::size_t k = 0; k < count && 6 + 12 * k + 12 <= name.size(); ++k) {
            const std::size_t record = 6 + 12 * k;
            const unsigned platform = ReadU16(name, record);
            const std::size_t length = ReadU16(name, record + 8);
            // String offsets count from the string area, whose own offset counts from the start of
            // the name table.
            const std::size_t at = strings + ReadU16(name, record + 10);
            if (ReadU16(name, record + 6) != 6 || at + length > name.size()) {
                continue;
            }
            // Mac names are single bytes; Windows names UTF-16, of ASCII here.
            const std::size_t step = platform == 1 ? 1 : 2;
            std::string text;
            // Starts at the low byte of each big-endian UTF-16 unit: with step 2 the bytes 00 41
            // are read at the second one, giving "A". With step 1 it starts at the first byte.
            for (std::size_t c = at + step - 1; c < at + length; c += step) {
                const char letter = name[c];
                // Blanks and the characters that would end a name in PDF syntax are dropped, so
                // "My Font" becomes "MyFont".
                if (letter > ' ' && letter < 127 && letter != '/' && letter != '(' &&
                    letter != ')' && letter != '[' && letter != ']' && letter != '<' &&
                    letter != '>' && letter != '{' && letter != '}' && letter != '%') {
                    text += letter;
                }
            }
            if (!text.empty()) {
                return text;
            }
        }
    }
    return "Font";
}

}  // namespace

bool ParseTrueType(std::string data, TrueTypeFont& font, std::string& error) {
    font = TrueTypeFont{};
    // The bytes are moved in before parsing because the readers take their views from font.data.
    // The header must come before the character map, which checks glyph numbers against
    // glyphCount. After a failure font may be partly filled.
    font.data = std::move(data);
    if (!ReadTableDirectory(font, error) || !ReadHeader(font, error) ||
        !ReadCharacterMap(font, error)) {
        return false;
    }
    font.postScriptName = PostScriptName(font);
    return true;
}

GlyphId GlyphOf(const TrueTypeFont& font, char32_t code) {
    // Codes beyond the 16-bit range, such as U+1F600, fall outside the table and give the missing
    // glyph.
    return code < font.glyphOfCode.size() ? font.glyphOfCode[code] : 0;
}

int AdvanceOf(const TrueTypeFont& font, GlyphId glyph) {
    return glyph < font.advances.size() ? font.advances[glyph] : 0;
}

std::string_view GlyphData(const TrueTypeFont& font, GlyphId glyph) {
    if (glyph >= font.glyphCount) {
        return {};
    }
    const std::string_view loca = TableBytes(font, "loca");
    const std::string_view glyf = TableBytes(font, "glyf");
    // Short offsets are stored halved, so an entry of 50 means byte 100.
    const std::size_t start =
        font.longOffsets ? ReadU32(loca, 4U * glyph) : 2U * ReadU16(loca, 2U * glyph);
    const std::size_t end =
        font.longOffsets ? ReadU32(loca, 4U * glyph + 4) : 2U * ReadU16(loca, 2U * glyph + 2);
    // Equal offsets mark a glyph without an outline, such as a space; reversed or overlong ones
    // also give empty data.
    if (end <= start || end > glyf.size()) {
        return {};
    }
    return glyf.substr(start, end - start);
}

GlyphBox InkBox(const TrueTypeFont& font, GlyphId glyph) {
    const std::string_view outline = GlyphData(font, glyph);
    // The box follows the two-byte contour count in a ten-byte outline header. A glyph with no
    // outline gets a value-initialised box.
    if (outline.size() < 10) {
        return {};
    }
    return {ReadS16(outline, 2), ReadS16(outline, 4), ReadS16(outline, 6), ReadS16(outline, 8)};
}

}  // namespace digitgen
