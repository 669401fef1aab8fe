// SPDX-License-Identifier: MIT
#include "text_scan.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if DIGIT_SCAN_SSE2
#include <emmintrin.h>
#endif
#if DIGIT_SCAN_AVX2
#include <immintrin.h>
#if __has_include(<sys/platform/x86.h>)
// The C library's record of the processor. Its header is C, whose _Bool
// GCC's C++ knows as an extension and Clang's does not.
#ifdef __clang__
#define _Bool bool  // NOLINT(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
#include <sys/platform/x86.h>
#undef _Bool
#else
#include <sys/platform/x86.h>
#endif
#define DIGIT_SCAN_LIBC_CPU_FEATURES 1
#endif
#endif

namespace digit::scan {

namespace {

constexpr std::size_t Block = 64;

bool StopsSkip(char byte) {
    return !IsBlank(byte);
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

// Each marks the bytes of a vector that stop its scan with a nonzero byte
// (operator()), and turns marks, or-ed over several vectors, into a bit for
// each marked byte (Mask).
struct SkipStops {
    __m128i operator()(__m128i bytes) const {
        // Above 32 leaves something after subtracting 32 (saturating at 0).
        const __m128i aboveBlank = _mm_subs_epu8(bytes, _mm_set1_epi8(32));
        return _mm_or_si128(aboveBlank, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(EndOfDataByte)));
    }
    static int Mask(__m128i marks) {
        return ~_mm_movemask_epi8(_mm_cmpeq_epi8(marks, _mm_setzero_si128())) & 0xFFFF;
    }
};

struct LineStops {
    __m128i operator()(__m128i bytes) const {
        // LF (0x0A) and 26 (0x1A) differ only in bit 4: with it set, both are 0x1A.
        return _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x10)),
                              _mm_set1_epi8(EndOfDataByte));
    }
    static int Mask(__m128i marks) {
        return _mm_movemask_epi8(marks);  // a marked byte is 0xFF: its high bit is set
    }
};

__m128i Load(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));  // NOLINT: the SSE2 load type
}

__m128i LoadAligned(const char* at) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(at));  // NOLINT: the SSE2 load type
}

template <typename Stops>
const char* ScanVectors(const char* from, const char* to, Stops stops) {
    // The first 16 bytes as they stand; from there on, whole vectors at
    // addresses that are multiples of 16, which the loads can take straight
    // into the tests. 64 bytes a step while none stops; the step that holds
    // a stop, and the tail, 16 bytes at a time.
    if (static_cast<std::size_t>(to - from) < 16) {
        return from;
    }
    const int head = Stops::Mask(stops(Load(from)));
    if (head != 0) {
        return from + std::countr_zero(static_cast<unsigned>(head));
    }
    from += 16 - (reinterpret_cast<std::uintptr_t>(from) & 15);  // NOLINT: the address
    while (static_cast<std::size_t>(to - from) >= Block) {
        const __m128i marks = _mm_or_si128(
            _mm_or_si128(stops(LoadAligned(from)), stops(LoadAligned(from + 16))),
            _mm_or_si128(stops(LoadAligned(from + 32)), stops(LoadAligned(from + 48))));
        if (Stops::Mask(marks) != 0) {
            break;
        }
        from += Block;
    }
    while (static_cast<std::size_t>(to - from) >= 16) {
        const int mask = Stops::Mask(stops(LoadAligned(from)));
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
        // LF (0x0A) and 26 (0x1A) differ only in bit 4: with it set, both are 0x1A.
        return HasByte(word | (Ones * 0x10), EndOfDataByte);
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

#if DIGIT_SCAN_AVX2

bool HasAvx2() {
#ifdef DIGIT_SCAN_LIBC_CPU_FEATURES
    // The C library asks the processor once at start, for its own string
    // functions; this reads its answer. __builtin_cpu_supports would link
    // the compiler runtime's probe, which runs before main and asks the
    // processor again: a dozen CPUID instructions, each a trap to the
    // hypervisor in a virtual machine (some 10 µs of every start there).
    return CPU_FEATURE_ACTIVE(AVX2);
#else
    return __builtin_cpu_supports("avx2") != 0;
#endif
}

namespace {

// The AVX2 scans: the first 32 bytes as they stand, then whole vectors at
// addresses that are multiples of 32, 128 bytes a step while none stops.
// The step that holds a stop, and whatever is left, go to the SSE2 scan,
// which finds the first stop from there on.
constexpr std::size_t WideBlock = 128;

#define DIGIT_AVX2 __attribute__((target("avx2")))

DIGIT_AVX2 __m256i LoadWide(const char* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));  // NOLINT: the AVX2 load type
}

DIGIT_AVX2 __m256i LoadWideAligned(const char* at) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(at));  // NOLINT: the AVX2 load type
}

// Nonzero bytes where a byte is above 32 or is byte 26.
DIGIT_AVX2 __m256i WideSkipStops(__m256i bytes) {
    const __m256i aboveBlank = _mm256_subs_epu8(bytes, _mm256_set1_epi8(32));
    return _mm256_or_si256(aboveBlank, _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(EndOfDataByte)));
}

DIGIT_AVX2 bool AnyWideSkipStop(__m256i marks) {
    return _mm256_movemask_epi8(_mm256_cmpeq_epi8(marks, _mm256_setzero_si256())) != -1;
}

// 0xFF where a byte is LF or byte 26 (they differ only in bit 4).
DIGIT_AVX2 __m256i WideLineStops(__m256i bytes) {
    return _mm256_cmpeq_epi8(_mm256_or_si256(bytes, _mm256_set1_epi8(0x10)),
                             _mm256_set1_epi8(EndOfDataByte));
}

DIGIT_AVX2 bool AnyWideLineStop(__m256i marks) {
    return _mm256_movemask_epi8(marks) != 0;
}

// The start of the first 32-byte vector at an address that is a multiple of 32.
const char* NextWideVector(const char* from) {
    return from + (32 - (reinterpret_cast<std::uintptr_t>(from) & 31));  // NOLINT: the address
}

}  // namespace

DIGIT_AVX2 const char* SkipBlanksAvx2(const char* from, const char* to) {
    if (static_cast<std::size_t>(to - from) >= 32 &&
        !AnyWideSkipStop(WideSkipStops(LoadWide(from)))) {
        from = NextWideVector(from);
        while (static_cast<std::size_t>(to - from) >= WideBlock) {
            const __m256i marks =
                _mm256_or_si256(_mm256_or_si256(WideSkipStops(LoadWideAligned(from)),
                                                WideSkipStops(LoadWideAligned(from + 32))),
                                _mm256_or_si256(WideSkipStops(LoadWideAligned(from + 64)),
                                                WideSkipStops(LoadWideAligned(from + 96))));
            if (AnyWideSkipStop(marks)) {
                break;
            }
            from += WideBlock;
        }
    }
    return SkipBlanksSse2(from, to);
}

DIGIT_AVX2 const char* FindLineEndAvx2(const char* from, const char* to) {
    if (static_cast<std::size_t>(to - from) >= 32 &&
        !AnyWideLineStop(WideLineStops(LoadWide(from)))) {
        from = NextWideVector(from);
        while (static_cast<std::size_t>(to - from) >= WideBlock) {
            const __m256i marks =
                _mm256_or_si256(_mm256_or_si256(WideLineStops(LoadWideAligned(from)),
                                                WideLineStops(LoadWideAligned(from + 32))),
                                _mm256_or_si256(WideLineStops(LoadWideAligned(from + 64)),
                                                WideLineStops(LoadWideAligned(from + 96))));
            if (AnyWideLineStop(marks)) {
                break;
            }
            from += WideBlock;
        }
    }
    return FindLineEndSse2(from, to);
}

#undef DIGIT_AVX2

#endif

}  // namespace digit::scan
