// SPDX-License-Identifier: MIT
// Holds the byte scans of the text input to one rule: the portable and the
// SSE2 implementation must both give what a plain byte loop gives, from
// every start in the bytes and to ends short and long.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "text_scan.h"

namespace digit::testing {

inline const char* PlainSkipBlanks(const char* from, const char* to) {
    while (from < to && scan::IsBlank(*from)) {
        ++from;
    }
    return from;
}

inline const char* PlainFindLineEnd(const char* from, const char* to) {
    while (from < to && *from != '\n' && *from != scan::EndOfDataByte) {
        ++from;
    }
    return from;
}

// The scans over [from, to), which begins at begin's offset from - begin.
inline void ExpectScanAgrees(const char* begin, const char* from, const char* to,
                             std::string_view what) {
    const char* const skip = PlainSkipBlanks(from, to);
    const char* const line = PlainFindLineEnd(from, to);
    ASSERT_EQ(scan::SkipBlanksPortable(from, to), skip)
        << what << " from " << from - begin << " to " << to - begin;
    ASSERT_EQ(scan::FindLineEndPortable(from, to), line)
        << what << " from " << from - begin << " to " << to - begin;
#if DIGIT_SCAN_SSE2
    ASSERT_EQ(scan::SkipBlanksSse2(from, to), skip)
        << what << " from " << from - begin << " to " << to - begin;
    ASSERT_EQ(scan::FindLineEndSse2(from, to), line)
        << what << " from " << from - begin << " to " << to - begin;
#endif
#if DIGIT_SCAN_AVX2
    if (scan::HasAvx2()) {
        ASSERT_EQ(scan::SkipBlanksAvx2(from, to), skip)
            << what << " from " << from - begin << " to " << to - begin;
        ASSERT_EQ(scan::FindLineEndAvx2(from, to), line)
            << what << " from " << from - begin << " to " << to - begin;
    }
#endif
}

// Every start, with the end of the bytes and every end up to 80 bytes on.
inline void ExpectScansAgree(std::string_view bytes, std::string_view what) {
    const char* begin = bytes.data();
    const char* const end = begin + bytes.size();
    for (const char* from = begin; from <= end; ++from) {
        const char* const nearEnd = std::min(end, from + 80);
        for (const char* to = from; to <= end; to = to == nearEnd ? end : to + 1) {
            ExpectScanAgrees(begin, from, to, what);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            if (to == end) {
                break;
            }
        }
    }
}

}  // namespace digit::testing
