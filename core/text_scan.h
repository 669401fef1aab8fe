// SPDX-License-Identifier: MIT
// The byte scans under the text input, over the bytes in its buffer.
//
// Each scan looks for the first byte that stops it and tests the end-of-data
// byte 26 (Ctrl-Z) in the same pass, so a buffer is read once whatever it
// holds. There are three implementations with the same results: AVX2, 128
// bytes a step, on an x86-64 processor that has it (GCC and Clang build it
// beside the rest and the scan asks HasAvx2 each time); SSE2, 64 bytes
// a step, where the compiler targets it (every x86-64 machine); and a
// portable one, 64 bytes a step in 8-byte words, for every other machine.
// All are compiled where they can be, so that tests hold them to the same
// cases.
#pragma once

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define DIGIT_SCAN_SSE2 1
#else
#define DIGIT_SCAN_SSE2 0
#endif

#if DIGIT_SCAN_SSE2 && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define DIGIT_SCAN_AVX2 1
#else
#define DIGIT_SCAN_AVX2 0
#endif

namespace digit::scan {

inline constexpr char EndOfDataByte = 26;  // Ctrl-Z

// Bytes 0..32 are blanks, all but byte 26, which ends the data.
constexpr bool IsBlank(char byte) {
    return static_cast<unsigned char>(byte) <= 32 && byte != EndOfDataByte;
}

// A token ends at a blank and at the end of the data: at any byte 0..32.
constexpr bool EndsToken(char byte) {
    return static_cast<unsigned char>(byte) <= 32;
}

// The first byte in [from, to) that is not a blank or is byte 26; to when
// there is none.
const char* SkipBlanksPortable(const char* from, const char* to);
// The first LF or byte 26 in [from, to); to when there is none.
const char* FindLineEndPortable(const char* from, const char* to);

#if DIGIT_SCAN_SSE2
const char* SkipBlanksSse2(const char* from, const char* to);
const char* FindLineEndSse2(const char* from, const char* to);
#endif

#if DIGIT_SCAN_AVX2
// Whether this processor runs the AVX2 scans (and the system keeps their
// registers).
bool HasAvx2();
// Only where HasAvx2().
const char* SkipBlanksAvx2(const char* from, const char* to);
const char* FindLineEndAvx2(const char* from, const char* to);
#endif

// The implementation that this machine runs.
inline const char* SkipBlanks(const char* from, const char* to) {
#if DIGIT_SCAN_AVX2
    if (HasAvx2()) {
        return SkipBlanksAvx2(from, to);
    }
#endif
#if DIGIT_SCAN_SSE2
    return SkipBlanksSse2(from, to);
#else
    return SkipBlanksPortable(from, to);
#endif
}

inline const char* FindLineEnd(const char* from, const char* to) {
#if DIGIT_SCAN_AVX2
    if (HasAvx2()) {
        return FindLineEndAvx2(from, to);
    }
#endif
#if DIGIT_SCAN_SSE2
    return FindLineEndSse2(from, to);
#else
    return FindLineEndPortable(from, to);
#endif
}

}  // namespace digit::scan
