// SPDX-License-Identifier: MIT
#include "flate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace digitgen {

namespace {

// Turns bytes into one zlib stream: a two-byte header, a single deflate block in the fixed codes,
// and the Adler-32 of the input. FlateCompress walks the input once, finds earlier places through
// a hash of three bytes, and writes each step as a literal with Symbol or as a length and distance
// with Match. Both go through one BitWriter that carries unfinished bytes from call to call, so
// calls must come in stream order, with Flush before the checksum.
constexpr std::size_t Window = 32768;
constexpr std::size_t MinMatch = 3;
constexpr std::size_t MaxMatch = 258;
constexpr int ChainLength = 32;  // candidates tried at each place: speed over the last bytes
constexpr unsigned HashBits = 15;

// Entry i is the shortest length of symbol 257 + i, and LengthExtra[i] the number of bits that say
// how far above it the length lies.
constexpr std::array<std::uint16_t, 29> LengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                      15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                      67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> LengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> DistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> DistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                        4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                        9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits written from the least significant end of each byte, as deflate
// packs them.
class BitWriter {
  public:
    explicit BitWriter(std::string& out) : out_(out) {}

    void Bits(std::uint32_t value, int count) {
        // Fewer than 8 bits wait here between calls. A value must fit in count bits, or its excess
        // would spoil the bits that follow.
        buffer_ |= static_cast<std::uint64_t>(value) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_ += static_cast<char>(buffer_ & 0xFFU);
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }

    // A Huffman code, which deflate writes from its most significant bit.
    void Code(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        for (int k = 0; k < length; ++k) {
            reversed = (reversed << 1) | ((code >> k) & 1U);
        }
        Bits(reversed, length);
    }

    void Flush() {
        // The unused high bits of the last byte go out as zeros.
        if (filled_ > 0) {
            out_ += static_cast<char>(buffer_ & 0xFFU);
        }
        buffer_ = 0;
        filled_ = 0;
    }

  private:
    std::string& out_;
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
};

// A literal or length symbol (0..287) in the fixed code.
void Symbol(BitWriter& bits, unsigned symbol) {
    if (symbol < 144) {
        bits.Code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        bits.Code(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        bits.Code(symbol - 256, 7);
    } else {
        bits.Code(0xC0 + symbol - 280, 8);
    }
}

// Needs length 3..258 and distance 1..32768, or the searches would run below index 0. Length 20 at
// distance 100 gives symbol 269 (base 19) with 1 in 2 extra bits, then distance code 13 (base 97)
// with 3 in 5 extra bits.
void Match(BitWriter& bits, std::size_t length, std::size_t distance) {
    std::size_t code = LengthBase.size() - 1;
    while (LengthBase[code] > length) {
        --code;
    }
    Symbol(bits, static_cast<unsigned>(257 + code));
    bits.Bits(static_cast<std::uint32_t>(length - LengthBase[code]), LengthExtra[code]);
    std::size_t far = DistanceBase.size() - 1;
    while (DistanceBase[far] > distance) {
        --far;
    }
    bits.Code(static_cast<std::uint32_t>(far), 5);
    bits.Bits(static_cast<std::uint32_t>(distance - DistanceBase[far]), DistanceExtra[far]);
}

// Reads three bytes, so at + 2 must lie inside data. Different bytes may share a hash; the caller
// compares the bytes themselves.
std::uint32_t HashAt(std::string_view data, std::size_t at) {
    const std::uint32_t bytes =
        (static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) << 16) |
        (static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 8) |
        static_cast<unsigned char>(data[at + 2]);
    return (bytes * 2654435761U) >> (32 - HashBits);
}

std::uint32_t Adler32(std::string_view data) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : data) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

}  // namespace

std::string FlateCompress(std::string_view data) {
    std::string out = "\x78\x01";  // deflate, a 32 KiB window, no dictionary
    BitWriter bits(out);
    bits.Bits(1, 1);  // the final block
    bits.Bits(1, 2);  // of the fixed codes
    // The latest place of each hash, and before it the earlier place of the
    // same hash, for every place of the window.
    std::vector<std::int64_t> head(std::size_t{1} << HashBits, -1);
    // A ring: a place's link is overwritten by the place 32768 further on.
    std::vector<std::int64_t> previous(Window, -1);
    auto insert = [&](std::size_t at) {
        if (at + MinMatch <= data.size()) {
            const std::uint32_t hash = HashAt(data, at);
            previous[at % Window] = head[hash];
            head[hash] = static_cast<std::int64_t>(at);
        }
    };
    std::size_t at = 0;
    while (at < data.size()) {
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        if (at + MinMatch <= data.size()) {
            const std::size_t limit = std::min(MaxMatch, data.size() - at);
            std::int64_t candidate = head[HashAt(data, at)];
            for (int tries = 0; tries < ChainLength && candidate >= 0; ++tries) {
                const auto from = static_cast<std::size_t>(candidate);
                // Links lead to ever earlier places, so all that follow are too far as well, and
                // their slots may already belong to newer places.
                if (at - from > Window - 1) {
                    break;
                }
                std::size_t length = 0;
                // The match may run into the bytes it is coding: in "aaaaa", place 1 matches place
                // 0 for length 4 at distance 1.
                while (length < limit && data[from + length] == data[at + length]) {
                    ++length;
                }
                // On equal lengths the nearer place, tried first, stays.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = at - from;
                    if (length == limit) {
                        break;
                    }
                }
                candidate = previous[from % Window];
            }
        }
        if (bestLength >= MinMatch) {
            Match(bits, bestLength, bestDistance);
            // Places inside the match are entered too, so that later matches can start there.
            for (std::size_t k = 0; k < bestLength; ++k) {
                insert(at + k);
            }
            at += bestLength;
        } else {
            // Without the cast, bytes from 128 up could turn negative and become huge symbols.
            Symbol(bits, static_cast<unsigned char>(data[at]));
            insert(at);
            ++at;
        }
    }
    Symbol(bits, 256);  // the end of the block
    bits.Flush();
    const std::uint32_t check = Adler32(data);
    // The checksum goes most significant byte first; for empty input it is 1.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((check >> shift) & 0xFFU);
    }
    return out;
}

}  // namespace digitgen
