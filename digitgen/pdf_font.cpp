// SPDX-License-Identifier: MIT
#include "pdf_font.h"

#include <set>

#include "font_subset.h"

namespace digitgen {

namespace {

// Writes text as glyph ids and remembers the glyphs used, so that only those are embedded. Encode
// fills used_, and WriteObjects reads it for the subset, the widths and the ToUnicode map, so it
// must run after the last Encode: a glyph first written later would be missing from all three.
// Width and InkBoxOf only measure and record nothing.
constexpr char Hex[] = "0123456789ABCDEF";

void AppendHex16(std::string& text, unsigned value) {
    for (int shift = 12; shift >= 0; shift -= 4) {
        text += Hex[(value >> static_cast<unsigned>(shift)) & 0xFU];
    }
}

// A character as UTF-16BE hex, a surrogate pair past the BMP.
std::string Utf16Hex(char32_t code) {
    std::string text;
    if (code >= 0x10000) {
        AppendHex16(text, 0xD800 + ((code - 0x10000) >> 10));
        AppendHex16(text, 0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
        AppendHex16(text, code);
    }
    return text;
}

std::string ToUnicodeMap(const std::map<GlyphId, char32_t>& used) {
    std::string map =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    auto entry = used.begin();
    while (entry != used.end()) {
        // The count stands in front of beginbfchar, so a block is gathered before it is added: 250
        // glyphs give blocks of 100, 100 and 50, and no glyphs give no block.
        std::string block;
        int count = 0;
        for (; entry != used.end() && count < 100; ++entry, ++count) {  // at most 100 a block
            std::string glyph;
            AppendHex16(glyph, entry->first);
            block += "<" + glyph + "> <" + Utf16Hex(entry->second) + ">\n";
        }
        map += std::to_string(count) + " beginbfchar\n" + block + "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
}

}  // namespace

PdfFont::PdfFont(const TrueTypeFont& font, int object) : font_(font), object_(object) {}

std::string PdfFont::Encode(std::u32string_view text) {
    std::string hex = "<";
    for (const char32_t code : text) {
        const GlyphId glyph = GlyphOf(font_, code);
        // The missing-glyph box stands for every character the font lacks:
        // it maps to none of them rather than to the first.
        if (glyph != 0) {
            // When two characters share a glyph, emplace keeps the first, and copied text shows
            // that one for both.
            used_.emplace(glyph, code);
        }
        AppendHex16(hex, glyph);
    }
    return hex + ">";
}

double PdfFont::Width(std::u32string_view text, double size) const {
    long units = 0;
    for (const char32_t code : text) {
        // Advances are summed as whole font units and scaled once at the end, so no rounding
        // builds up: 1024 units at size 10 in a font of 2048 units per em are 5.
        units += AdvanceOf(font_, GlyphOf(font_, code));
    }
    return static_cast<double>(units) * size / font_.unitsPerEm;
}

GlyphBox PdfFont::InkBoxOf(char32_t code) const {
    return InkBox(font_, GlyphOf(font_, code));
}

void PdfFont::WriteObjects(PdfFile& file) const {
    std::set<GlyphId> glyphs;
    for (const auto& entry : used_) {
        glyphs.insert(entry.first);
    }
    const std::string name = '/' + SubsetTag(glyphs) + '+' + font_.postScriptName;
    // PDF font metrics are in thousandths of the em: 1024 of 2048 units become 500. The division
    // drops any fraction.
    auto scaled = [&](int units) {
        return std::to_string(static_cast<long>(units) * 1000 / font_.unitsPerEm);
    };
    // All four numbers are reserved first, because the objects refer to one another before they
    // are written.
    const int cidFont = file.Reserve();
    const int descriptor = file.Reserve();
    const int program = file.Reserve();
    const int toUnicode = file.Reserve();
    std::string widths = "[";
    for (const GlyphId glyph : glyphs) {
        // Each glyph gets its own entry, "glyph [width]", so gaps between the ids need no care.
        widths += ' ' + std::to_string(glyph) + " [" + scaled(AdvanceOf(font_, glyph)) + ']';
    }
    widths += " ]";
    file.Object(object_, "<< /Type /Font /Subtype /Type0 /BaseFont " + name +
                             " /Encoding /Identity-H /DescendantFonts [" + std::to_string(cidFont) +
                             " 0 R] /ToUnicode " + std::to_string(toUnicode) + " 0 R >>");
    // Glyph 0 never enters used_, so it has no entry in /W; /DW gives its advance, which the text
    // set with the missing-glyph box relies on.
    file.Object(cidFont,
                "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                    " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                    " /FontDescriptor " +
                    std::to_string(descriptor) + " 0 R /DW " + scaled(AdvanceOf(font_, 0)) +
                    " /W " + widths + " /CIDToGIDMap /Identity >>");
    file.Object(descriptor, "<< /Type /FontDescriptor /FontName " + name +
                                " /Flags 32 /FontBBox [" + scaled(font_.box.xMin) + " " +
                                scaled(font_.box.yMin) + " " + scaled(font_.box.xMax) + " " +
                                scaled(font_.box.yMax) + "] /ItalicAngle 0 /Ascent " +
                                scaled(font_.ascender) + " /Descent " + scaled(font_.descender) +
                                " /CapHeight " + scaled(font_.capHeight) +
                                " /StemV 80 /FontFile2 " + std::to_string(program) + " 0 R >>");
    const std::string subset = SubsetFont(font_, glyphs);
    // /Length1 is the size of the font program before compression; Stream adds /Length for the
    // packed size.
    file.Stream(program, "/Length1 " + std::to_string(subset.size()), subset);
    file.Stream(toUnicode, "", ToUnicodeMap(used_));
}

}  // namespace digitgen
