// SPDX-License-Identifier: MIT
#include "font_subset.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace digitgen {

namespace {

// The flags of a composite glyph's component record.
constexpr unsigned ArgumentsAreWords = 0x0001;
constexpr unsigned HasScale = 0x0008;
constexpr unsigned MoreComponents = 0x0020;
constexpr unsigned HasXYScale = 0x0040;
constexpr unsigned HasTwoByTwo = 0x0080;

// The glyphs a composite glyph's outline is made of; none for a simple one.
std::vector<GlyphId> ComponentsOf(std::string_view outline) {
    std::vector<GlyphId> components;
    // The first 16-bit value is the signed contour count, and only a negative one marks a
    // composite. An outline shorter than the 10-byte header, such as the empty one of a blank
    // glyph, gives none.
    if (outline.size() < 10 || ReadS16(outline, 0) >= 0) {
        return components;
    }
    std::size_t at = 10;
    // Set by hand so that the first record is read; after that each record's own flag says whether
    // another follows.
    unsigned flags = MoreComponents;
    while ((flags & MoreComponents) != 0 && at + 4 <= outline.size()) {
        flags = ReadU16(outline, at);
        components.push_back(ReadU16(outline, at + 2));
        // A record has no length field, so its flags give its size: 4 bytes of flags and glyph id,
        // the two arguments, then any scale. Flags 0x0029 mean 4 + 4 + 2 = 10 bytes, with another
        // record after them.
        at += 4 + ((flags & ArgumentsAreWords) != 0 ? 4 : 2);
        if ((flags & HasScale) != 0) {
            at += 2;
        } else if ((flags & HasXYScale) != 0) {
            at += 4;
        } else if ((flags & HasTwoByTwo) != 0) {
            at += 8;
        }
    }
    return components;
}

void AppendU16(std::string& out, unsigned value) {
    out += static_cast<char>((value >> 8) & 0xFFU);
    out += static_cast<char>(value & 0xFFU);
}

void AppendU32(std::string& out, std::uint32_t value) {
    AppendU16(out, value >> 16);
    AppendU16(out, value & 0xFFFFU);
}

void PadToFour(std::string& bytes) {
    while (bytes.size() % 4 != 0) {
        bytes += '\0';
    }
}

// Adds big-endian 32-bit words modulo 2^32. Bytes missing at the end count as zero, so a table has
// the same sum before and after PadToFour: 01 02 03 gives 0x01020300.
std::uint32_t CheckSum(std::string_view bytes) {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            word = (word << 8) |
                   (at + k < bytes.size() ? static_cast<unsigned char>(bytes[at + k]) : 0U);
        }
        sum += word;
    }
    return sum;
}

std::string TableOf(const TrueTypeFont& font, const char* tag) {
    const auto found = font.tables.find(tag);
    return found == font.tables.end()
               ? std::string()
               : font.data.substr(found->second.offset, found->second.length);
}

}  // namespace

std::set<GlyphId> WithComponents(const TrueTypeFont& font, const std::set<GlyphId>& glyphs) {
    std::set<GlyphId> closed{0};
    std::vector<GlyphId> pending(glyphs.begin(), glyphs.end());
    while (!pending.empty()) {
        const GlyphId glyph = pending.back();
        pending.pop_back();
        // The failed insert ends the walk at a glyph already taken, so shared components or a
        // cycle cannot loop forever.
        if (glyph >= font.glyphCount || !closed.insert(glyph).second) {
            continue;
        }
        for (const GlyphId component : ComponentsOf(GlyphData(font, glyph))) {
            pending.push_back(component);
        }
    }
    // Glyph 0 was put in first, so its own components are still to add.
    for (const GlyphId component : ComponentsOf(GlyphData(font, 0))) {
        if (component < font.glyphCount) {
            closed.insert(component);
        }
    }
    return closed;
}

std::string SubsetFont(const TrueTypeFont& font, const std::set<GlyphId>& glyphs) {
    const std::set<GlyphId> kept = WithComponents(font, glyphs);
    std::string glyf;
    std::string loca;
    for (int glyph = 0; glyph < font.glyphCount; ++glyph) {
        // The offset is noted before the outline is added, so a dropped glyph has the same offset
        // as the next one, which means an empty outline. With glyph 1 of three dropped and glyph 0
        // padded to 12 bytes, loca begins 0, 12, 12.
        AppendU32(loca, static_cast<std::uint32_t>(glyf.size()));
        if (kept.contains(static_cast<GlyphId>(glyph))) {
            glyf += GlyphData(font, static_cast<GlyphId>(glyph));
            PadToFour(glyf);
        }
    }
    // One entry more than there are glyphs: the last glyph's length is read from it.
    AppendU32(loca, static_cast<std::uint32_t>(glyf.size()));

    std::string head = TableOf(font, "head");
    head.replace(8, 4, 4, '\0');  // checkSumAdjustment, set at the end
    head[50] = '\0';              // indexToLocFormat: long offsets
    head[51] = '\1';

    // The tables a reader draws with, in the order of their tags, and the
    // character map, which keeps the subset a font of its own.
    std::vector<std::pair<std::string, std::string>> tables;
    for (const char* tag :
         {"cmap", "cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"}) {
        const std::string_view name = tag;
        std::string bytes = name == "glyf"   ? glyf
                            : name == "loca" ? loca
                            : name == "head" ? head
                                             : TableOf(font, tag);
        // A table the font lacks gets no directory entry, so the count below is taken from this
        // list.
        if (!bytes.empty()) {
            tables.emplace_back(tag, std::move(bytes));
        }
    }

    std::string file;
    const auto count = static_cast<unsigned>(tables.size());
    unsigned power = 1;
    unsigned log = 0;
    // Finds the largest power of two not above count, for the directory's search fields: 10 tables
    // give power 8 and log 3, so 128, 3 and 32 are written.
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    AppendU32(file, 0x00010000);
    AppendU16(file, count);
    AppendU16(file, power * 16);
    AppendU16(file, log);
    AppendU16(file, count * 16 - power * 16);
    std::size_t offset = 12 + 16 * tables.size();
    std::size_t headAt = 0;
    for (const auto& [tag, bytes] : tables) {
        file += tag;
        AppendU32(file, CheckSum(bytes));
        AppendU32(file, static_cast<std::uint32_t>(offset));
        AppendU32(file, static_cast<std::uint32_t>(bytes.size()));
        if (tag == "head") {
            headAt = offset;
        }
        // Must round up just as PadToFour pads the data below; the directory keeps the unpadded
        // length.
        offset += (bytes.size() + 3) / 4 * 4;
    }
    for (const auto& table : tables) {
        file += table.second;
        PadToFour(file);
    }
    // Taken once every byte is in place and while the field in head is still zero. Writing it
    // makes the whole file sum to 0xB1B0AFBA; the directory's checksum of head stays the one for a
    // zero field.
    const std::uint32_t adjustment = 0xB1B0AFBAU - CheckSum(file);
    for (std::size_t k = 0; k < 4; ++k) {
        file[headAt + 8 + k] = static_cast<char>((adjustment >> (24 - 8 * k)) & 0xFFU);
    }
    return file;
}

std::string SubsetTag(const std::set<GlyphId>& glyphs) {
    std::uint32_t hash = 2166136261U;  // FNV-1a over the glyph ids
    // The set iterates in ascending order, so the order in which glyphs were collected cannot
    // change the tag.
    for (const GlyphId glyph : glyphs) {
        for (const unsigned byte : {unsigned{glyph} >> 8U, unsigned{glyph} & 0xFFU}) {
            hash = (hash ^ byte) * 16777619U;
        }
    }
    std::string tag;
    for (int k = 0; k < 6; ++k) {
        // Base-26 digits, lowest first: a hash of 28 would give CBAAAA. Six letters hold fewer
        // values than 32 bits, so different sets can, rarely, share a tag.
        tag += static_cast<char>('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

}  // namespace digitgen
