#include "text_scan.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if DIGIT_SCAN_SSE2
#include <emmintrin.h>
#endif

namespace digit::scan {

namespace {

constexpr std::size_t Block = 64;

bool StopsSkip(char byte) {
    return !IsBlank(byte) || byte == EndOfDataByte;
}

bool StopsLine(char byte) {
    return byte == '\n' || byte == EndOfDataByte;
}

// ---- Portable: 8-byte words ----

constexpr std::uint64_t Ones = 0x0101010101010101ULL;
constexpr std::uint64_t High = 0x8080808080808080ULL;

// Nonzero when some byte of the word equals value. (Only the test for "any"
// is exact; which byte it is, a byte loop finds.)
constexpr std::uint64_t HasByte(std::uint64_t word, unsigned char value) {
    const std::uint64_t x = word ^ (Ones * value);
    return (x - Ones) & ~x & High;
}

// The high bit of each byte is set where that byte is above 32: a byte b
// below 128 has its high bit set in (b + 95) exactly when b > 32, and no sum
// carries into the next byte; a byte from 128 on has its high bit set already.
constexpr std::uint64_t AboveBlankBits(std::uint64_t word) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t Add95 = 0x5F5F5F5F5F5F5F5FULL;
    return (((word & Low7) + Add95) | word) & High;
}

template <typename WordTest>
const char* ScanWords(const char* from, const char* to, WordTest&& anyStop) {
    while (static_cast<std::size_t>(to - from) >= Block) {
        std::uint64_t words[Block / 8];
        std::memcpy(words, from, Block);
        std::uint64_t any = 0;
        for (const std::uint64_t word : words) {
            any |= anyStop(word);
        }
        if (any != 0) {
            break;
        }
        from += Block;
    }
    return from;
}

// ---- SSE2: 16-byte vectors, four to a step ----

#if DIGIT_SCAN_SSE2

// A 16-bit mask of the bytes of a vector that stop the scan.
struct SkipStops {
    int operator()(__m128i bytes) const {
        const __m128i space = _mm_set1_epi8(32);
        const __m128i endOfData = _mm_set1_epi8(EndOfDataByte);
        const __m128i blank = _mm_cmpeq_epi8(_mm_max_epu8(bytes, space), space);
        const __m128i plainBlank = _mm_andnot_si128(_mm_cmpeq_epi8(bytes, endOfData), blank);
        return ~_mm_movemask_epi8(plainBlank) & 0xFFFF;
    }
};

struct LineStops {
    int operator()(__m128i bytes) const {
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const __m128i endOfData = _mm_set1_epi8(EndOfDataByte);
        return _mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeed), _mm_cmpeq_epi8(bytes, endOfData)));
    }
};

__m128i Load(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));  // NOLINT: the SSE2 load type
}

template <typename Stops>
const char* ScanVectors(const char* from, const char* to, Stops stops) {
    while (static_cast<std::size_t>(to - from) >= Block) {
        const int a = stops(Load(from));
        const int b = stops(Load(from + 16));
        const int c = stops(Load(from + 32));
        const int d = stops(Load(from + 48));
        if ((a | b | c | d) != 0) {
            const std::uint64_t mask =
                static_cast<std::uint64_t>(a) | static_cast<std::uint64_t>(b) << 16 |
                static_cast<std::uint64_t>(c) << 32 | static_cast<std::uint64_t>(d) << 48;
            return from + std::countr_zero(mask);
        }
        from += Block;
    }
    while (static_cast<std::size_t>(to - from) >= 16) {
        const int mask = stops(Load(from));
        if (mask != 0) {
            return from + std::countr_zero(static_cast<unsigned>(mask));
        }
        from += 16;
    }
    return from;
}

#endif

}  // namespace

const char* SkipBlanksPortable(const char* from, const char* to) {
    from = ScanWords(from, to, [](std::uint64_t word) {
        return AboveBlankBits(word) | HasByte(word, EndOfDataByte);
    });
    while (from < to && !StopsSkip(*from)) {
        ++from;
    }
    return from;
}

const char* FindLineEndPortable(const char* from, const char* to) {
    from = ScanWords(from, to, [](std::uint64_t word) {
        return HasByte(word, '\n') | HasByte(word, EndOfDataByte);
    });
    while (from < to && !StopsLine(*from)) {
        ++from;
    }
    return from;
}

#if DIGIT_SCAN_SSE2

const char* SkipBlanksSse2(const char* from, const char* to) {
    from = ScanVectors(from, to, SkipStops{});
    while (from < to && !StopsSkip(*from)) {
        ++from;
    }
    return from;
}

const char* FindLineEndSse2(const char* from, const char* to) {
    from = ScanVectors(from, to, LineStops{});
    while (from < to && !StopsLine(*from)) {
        ++from;
    }
    return from;
}

#endif

}  // namespace digit::scan
