// SPDX-License-Identifier: MIT
// The Flate compressor, read back by a small inflater of the fixed-code
// blocks it writes: every input comes back whole, with zlib's header and
// checksum, and repeated text shrinks.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "flate.h"

namespace digitgen {
namespace {

// Inflates one final block of the fixed codes; false when the data is not
// such a stream, or its checksum is wrong.
bool Inflate(const std::string& packed, std::string& out) {
    // Two header bytes and four checksum bytes are the least a stream can have; the size test also
    // keeps the subtraction of 4 below from wrapping round.
    if (packed.size() < 6 || packed.substr(0, 2) != "\x78\x01") {
        return false;
    }
    // Reading starts after the 16 header bits and stops short of the checksum, so its bytes are
    // never taken for block data.
    std::size_t bit = 16;
    const std::size_t end = (packed.size() - 4) * 8;
    // Plain numbers arrive lowest bit first, from the low end of each byte. A count of 0 consumes
    // nothing and gives 0, as needed for symbols without extra bits.
    auto read = [&](int count) {
        std::uint32_t value = 0;
        for (int k = 0; k < count; ++k, ++bit) {
            if (bit >= end) {
                throw std::out_of_range("past the end");
            }
            value |= ((static_cast<unsigned char>(packed[bit / 8]) >> (bit % 8)) & 1U) << k;
        }
        return value;
    };
    // Huffman codes arrive highest bit first, unlike plain numbers. Passing the bits read so far
    // as start lengthens a code without rereading it.
    auto code = [&](int count, std::uint32_t start) {
        for (int k = 0; k < count; ++k) {
            start = (start << 1) | read(1);
        }
        return start;
    };
    // Base lengths for symbols 257 to 285, to which the extra bits are added: symbol 266 has index
    // 9, so base 13 and one extra bit give 13 or 14.
    static constexpr std::uint16_t Lengths[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::uint8_t LengthBits[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr std::uint16_t Distances[] = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr std::uint8_t DistanceBits[] = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                    4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                    9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    try {
        if (read(1) != 1 || read(2) != 1) {
            return false;
        }
        for (;;) {
            // Fixed codes have 7, 8 or 9 bits, and the value of the shorter prefix tells whether
            // to read on. For 'x' (120) the first seven bits are 0x54, above 0x17; the eighth
            // makes 0xA8, and 0xA8 - 0x30 = 120.
            std::uint32_t symbol = code(7, 0);
            if (symbol <= 0x17) {
                symbol += 256;
            } else {
                symbol = code(1, symbol);
                if (symbol >= 0x30 && symbol <= 0xBF) {
                    symbol -= 0x30;
                } else if (symbol >= 0xC0 && symbol <= 0xC7) {
                    symbol = symbol - 0xC0 + 280;
                } else {
                    // Prefixes from 0xC8 up take a ninth bit, so 0x190 to 0x1FF become the
                    // literals 144 to 255.
                    symbol = code(1, symbol) - 0x190 + 144;
                }
            }
            if (symbol < 256) {
                out += static_cast<char>(symbol);
                continue;
            }
            if (symbol == 256) {
                break;
            }
            // The length's extra bits precede the distance code, so these reads must keep their
            // order.
            const std::size_t length = Lengths[symbol - 257] + read(LengthBits[symbol - 257]);
            const std::uint32_t far = code(5, 0);
            const std::size_t distance = Distances[far] + read(DistanceBits[far]);
            if (distance > out.size()) {
                return false;
            }
            // Copying bytewise lets a match overlap its own output: distance 1 repeats the last
            // byte.
            for (std::size_t k = 0; k < length; ++k) {
                out += out[out.size() - distance];
            }
        }
    } catch (const std::out_of_range&) {
        return false;
    }
    // Adler-32 starts at a = 1, b = 0, so empty output gives 1; a lone 'x' makes both sums 121.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : out) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    const std::string tail = packed.substr(packed.size() - 4);
    std::uint32_t check = 0;
    // The checksum is stored highest byte first.
    for (const char byte : tail) {
        check = (check << 8) | static_cast<unsigned char>(byte);
    }
    return check == ((b << 16) | a);
}

TEST(Flate, EveryInputComesBackWhole) {
    std::string noise;
    std::uint32_t state = 12345;
    for (int k = 0; k < 70000; ++k) {  // past the window, every byte value
        // The fixed seed and wrapping 32-bit arithmetic give the same noise on every run.
        state = state * 1103515245U + 12345U;
        noise += static_cast<char>(state >> 24);
    }
    std::string content;
    for (int k = 0; k < 5000; ++k) {
        content += "BT /F3 12.5 Tf " + std::to_string(k % 97) + " 700 Td <0014> Tj ET\n";
    }
    // The explicit size 9 keeps the zero byte from ending the last string; its 0x8F and 0x90 lie
    // either side of the step from 8-bit to 9-bit codes.
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"nothing", ""},
        {"one byte", "x"},
        {"two bytes", "xy"},
        {"a run of one byte", std::string(100000, 'a')},
        {"a match of every length", std::string(258, 'q') + std::string(3, 'q') + "z" +
                                        std::string(259, 'q') + std::string(4, 'q')},
        {"noise", noise},
        {"page content", content},
        {"high bytes", std::string("\xFF\x00\x80\x8F\x90\xFF\xFF\xFF\xFF", 9)},
    };
    for (const auto& input : cases) {
        // Inflate appends, so each case needs a fresh string.
        std::string back;
        EXPECT_TRUE(Inflate(FlateCompress(input.data), back)) << input.what;
        EXPECT_EQ(back, input.data) << input.what;
    }
    EXPECT_LT(FlateCompress(content).size(), content.size() / 5);
}

}  // namespace
}  // namespace digitgen
