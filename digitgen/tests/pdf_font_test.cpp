// SPDX-License-Identifier: MIT
// The TrueType reader and the subsetter on the game's real font, the
// reader on damaged files, and the PDF's numbers, strings and line breaks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "font_subset.h"
#include "pdf_file.h"
#include "pdf_font.h"
#include "text_fit.h"
#include "truetype_font.h"

namespace digitgen {
namespace {

// Runs the font reader, the subsetter and the line breaker on a TrueType font installed on the
// system, and skips those tests when the file is missing. RealFont parses the font anew for each
// of its tests; the subset test sends the subsetter's output through the same parser and compares
// the two fonts glyph by glyph. Damaged copies of the bytes must be refused, and the test of PDF
// numbers and strings needs no font.
constexpr const char* FontPath = "/usr/share/wine/fonts/tahoma.ttf";

// A missing file gives an empty string, not an error, as nothing is read from a stream that did
// not open. SetUp and the test of damaged fonts take that as the sign to skip.
std::string FontBytes() {
    std::ifstream in(FontPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class RealFont : public testing::Test {
  protected:
    void SetUp() override {
        std::string bytes = FontBytes();
        if (bytes.empty()) {
            GTEST_SKIP() << FontPath << " missing (Debian package fonts-wine)";
        }
        std::string error;
        ASSERT_TRUE(ParseTrueType(std::move(bytes), font_, error)) << error;
    }

    TrueTypeFont font_;
};

TEST_F(RealFont, ReadsGlyphsWidthsAndMetrics) {
    EXPECT_EQ(font_.unitsPerEm, 2048);
    EXPECT_GT(font_.ascender, 0);
    EXPECT_LT(font_.descender, 0);
    EXPECT_EQ(font_.postScriptName.find(' '), std::string::npos);
    // The digits are of one width, as a grid's digits must be, and have ink.
    const GlyphId one = GlyphOf(font_, U'1');
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        const GlyphId glyph = GlyphOf(font_, digit);
        ASSERT_NE(glyph, 0) << static_cast<char>(digit);
        EXPECT_EQ(AdvanceOf(font_, glyph), AdvanceOf(font_, one));
        const GlyphBox ink = InkBox(font_, glyph);
        EXPECT_LT(ink.xMin, ink.xMax);
        // 100 of 2048 units is about 5% of the font size: room for round digits, which dip
        // slightly below the baseline.
        EXPECT_LT(std::abs(ink.yMin), 100) << "on the baseline: " << static_cast<char>(digit);
    }
    for (const char32_t letter : {U'У', U'р', U'é', U'—', U'…'}) {
        EXPECT_NE(GlyphOf(font_, letter), 0) << static_cast<unsigned>(letter);
    }
    EXPECT_EQ(GlyphOf(font_, U'\U0001F600'), 0);  // none: the missing-glyph box
    EXPECT_TRUE(GlyphData(font_, GlyphOf(font_, U' ')).empty());
}

TEST_F(RealFont, SubsetKeepsTheUsedGlyphsAtTheirIdsAndNothingElse) {
    std::set<GlyphId> used;
    for (const char32_t code : std::u32string(U"Урок 3 É1")) {
        used.insert(GlyphOf(font_, code));
    }
    const std::set<GlyphId> kept = WithComponents(font_, used);
    TrueTypeFont subset;
    std::string error;
    ASSERT_TRUE(ParseTrueType(SubsetFont(font_, used), subset, error)) << error;
    // Glyphs keep their ids, so text written with the ids of the full font stays valid in the
    // subset. The loop below also relies on it, using one id for both fonts.
    ASSERT_EQ(subset.glyphCount, font_.glyphCount);
    int withInk = 0;
    for (int id = 0; id < font_.glyphCount; ++id) {
        const auto glyph = static_cast<GlyphId>(id);
        EXPECT_EQ(AdvanceOf(subset, glyph), AdvanceOf(font_, glyph));
        if (kept.contains(glyph)) {
            EXPECT_EQ(GlyphData(subset, glyph), GlyphData(font_, glyph)) << id;
        } else {
            EXPECT_TRUE(GlyphData(subset, glyph).empty()) << id;
        }
        withInk += !GlyphData(subset, glyph).empty();
    }
    EXPECT_LE(withInk, static_cast<int>(kept.size()));
    // The text has 8 different characters, the blank counted once, so 7 outlines must be left if
    // they all have glyphs of their own.
    EXPECT_GE(withInk, static_cast<int>(used.size()) - 1);  // the blank has none
    EXPECT_LT(SubsetFont(font_, used).size(), font_.data.size() / 2);
    // The font's checksum: every 32-bit word of the file sums to the magic.
    const std::string file = SubsetFont(font_, used);
    // Unsigned, so the sum wraps at 32 bits, as the checksum's definition wants.
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at + 4 <= file.size(); at += 4) {
        sum += ReadU32(file, at);
    }
    EXPECT_EQ(sum, 0xB1B0AFBAU);
    EXPECT_EQ(SubsetTag(used), SubsetTag(used));
    EXPECT_NE(SubsetTag(used), SubsetTag({GlyphOf(font_, U'1')}));
}

TEST_F(RealFont, CompositeGlyphsBringTheirComponents) {
    // Find the composites of the font: an accented letter is built of the
    // letter and the accent, and each must come with it.
    int composites = 0;
    for (int id = 1; id < font_.glyphCount; ++id) {
        const std::string_view outline = GlyphData(font_, static_cast<GlyphId>(id));
        // A TrueType outline starts with a 10-byte header whose first 16-bit number is negative
        // for a composite. The size is tested first so that an empty outline is not read.
        if (outline.size() < 10 || ReadS16(outline, 0) >= 0) {
            continue;
        }
        ++composites;
        const std::set<GlyphId> kept = WithComponents(font_, {static_cast<GlyphId>(id)});
        EXPECT_GT(kept.size(), 2U) << "glyph " << id;  // itself, 0 and a component at least
        // Closed: the components of whatever is kept are kept.
        EXPECT_EQ(WithComponents(font_, kept), kept) << "glyph " << id;
    }
    EXPECT_GT(composites, 0) << "the font has no composite glyphs to test with";
}

TEST(TrueType, DamagedFontsAreRefusedWithAReason) {
    std::string real = FontBytes();
    if (real.empty()) {
        GTEST_SKIP() << FontPath << " missing (Debian package fonts-wine)";
    }
    std::string pastEnd = real;  // the first table's length made huge
    // After the 12-byte header a table entry holds tag, checksum, offset and length, 4 bytes each,
    // so the first length starts at byte 24. The second entry spans bytes 28 to 43, which is why a
    // cut at 40 below falls inside the directory.
    pastEnd.replace(12 + 12, 4, "\x7F\xFF\xFF\xFF");
    std::string noTables = real.substr(0, 12);
    // Bytes 4 and 5 count the tables. With them zeroed the header agrees with the absent
    // directory, so the case tests a font without tables and not one that was cut.
    noTables[4] = '\0';
    noTables[5] = '\0';
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "hello, this is no font at all"},
        {"cut in its table directory", real.substr(0, 40)},
        {"cut in half", real.substr(0, real.size() / 2)},
        {"a table past the end", pastEnd},
        {"no tables", noTables},
    };
    for (const auto& bad : cases) {
        TrueTypeFont font;
        std::string error;
        EXPECT_FALSE(ParseTrueType(bad.bytes, font, error)) << bad.what;
        EXPECT_FALSE(error.empty()) << bad.what;
    }
}

TEST(PdfText, NumbersAndStrings) {
    // At most two decimals, no trailing zeros and no "-0". The double nearest to 2.005 lies
    // slightly below it, so rounding its exact value would give 2.00; 2.01 is expected.
    const struct {
        double value;
        const char* text;
    } numbers[] = {{0, "0"},      {12.5, "12.5"},  {-3, "-3"},           {0.25, "0.25"},
                   {-0.001, "0"}, {2.005, "2.01"}, {841.8898, "841.89"}, {100, "100"}};
    for (const auto& number : numbers) {
        EXPECT_EQ(PdfNumber(number.value), number.text) << number.value;
    }
    EXPECT_EQ(PdfTextString("A\u0423"), "<FEFF00410423>");
    // Above U+FFFF a character takes two UTF-16 units: 0x1F600 - 0x10000 = 0xF600, whose upper ten
    // bits, 0x3D, give D83D and whose lower ten, 0x200, give DE00.
    EXPECT_EQ(PdfTextString("\U0001F600"), "<FEFFD83DDE00>");
    // The literal is split because "\xFFa" would read as one hex escape. A byte that cannot start
    // a character and a lead byte cut off by the end become one U+FFFD each.
    EXPECT_EQ(CodePointsOf("\u0423\xFF"
                           "a\xC3"),
              U"\u0423\uFFFD"
              "a\uFFFD");
    EXPECT_EQ(CodePointsOf("\xC0\xAF"), U"\uFFFD\uFFFD");  // an overlong '/'
}

TEST_F(RealFont, LinesWrapAtBlanksAndAreCutWithAnEllipsis) {
    PdfFont pdfFont(font_, 1);
    const double size = 10;
    const std::u32string text = U"one two three four five six seven eight nine ten";
    // The slack keeps a rounding error from pushing out a line that should just fit.
    const double width = pdfFont.Width(U"one two three", size) + 0.01;
    const auto lines = WrapText(pdfFont, text, size, width);
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[0], U"one two three");
    std::u32string joined;
    for (const auto& line : lines) {
        EXPECT_LE(pdfFont.Width(line, size), width);
        joined += (joined.empty() ? U"" : U" ") + line;
    }
    // Joined with single blanks, the lines give the text back: the blank at a break is dropped,
    // and no word is lost or split.
    EXPECT_EQ(joined, text);
    const auto cut = WrapAndCut(pdfFont, text, size, width, 2);
    ASSERT_EQ(cut.size(), 2U);
    EXPECT_EQ(cut[0], lines[0]);
    EXPECT_EQ(cut[1].back(), U'\u2026');
    EXPECT_LE(pdfFont.Width(cut[1], size), width);
    EXPECT_EQ(WrapAndCut(pdfFont, U"short", size, width, 2), std::vector<std::u32string>{U"short"});
    // A word longer than the line is broken, never left sticking out.
    for (const auto& line : WrapText(pdfFont, std::u32string(60, U'W'), size, width)) {
        EXPECT_LE(pdfFont.Width(line, size), width);
        EXPECT_FALSE(line.empty());
    }
}

}  // namespace
}  // namespace digitgen
