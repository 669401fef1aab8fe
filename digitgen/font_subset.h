// SPDX-License-Identifier: MIT
// A TrueType font cut down to the glyphs a document uses, for embedding:
// the other glyphs keep their numbers but lose their outlines, so that a
// glyph's id in the document is its id in the subset (the PDF's
// CIDToGIDMap stays Identity) and its widths stay where they were.
#pragma once

#include <set>
#include <string>

#include "truetype_font.h"

namespace digitgen {

// The glyphs with every glyph that a composite glyph among them is built
// of, at any depth, and glyph 0, the missing-glyph box.
std::set<GlyphId> WithComponents(const TrueTypeFont& font, const std::set<GlyphId>& glyphs);

// The font file holding only the outlines of glyphs (closed over their
// components), with the tables that a PDF reader needs to draw them.
std::string SubsetFont(const TrueTypeFont& font, const std::set<GlyphId>& glyphs);

// Six capital letters that tell this subset apart from another of the same
// font, as a PDF's subset font names begin ("ABCDEF+Tahoma"); the same
// glyphs always give the same tag.
std::string SubsetTag(const std::set<GlyphId>& glyphs);

}  // namespace digitgen
