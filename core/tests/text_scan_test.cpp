// SPDX-License-Identifier: MIT
#include "text_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scan_agreement.h"

namespace digit {
namespace {

using testing::ExpectScansAgree;

// The byte classes as the header states them: 26 ends the data (and so a
// token), every other byte 0..32 is a blank, every byte from 33 on is part of
// a token.
TEST(TextScan, ByteClasses) {
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        EXPECT_EQ(scan::IsBlank(byte), value <= 32 && value != 26) << value;
        EXPECT_EQ(scan::EndsToken(byte), value <= 32) << value;
    }
}

// Every byte value at every place of a 200-byte run of blanks, so that each
// lane of a vector and each byte of a word, and the tail after the last
// whole step, meets each value that stops a scan and each that does not.
TEST(TextScan, EveryByteAtEveryPlace) {
    for (int value = 0; value < 256; ++value) {
        for (const char blank : {' ', '\0', '\t'}) {
            std::string bytes(200, blank);
            for (std::size_t at = 0; at < bytes.size(); at += 7) {
                bytes[at] = static_cast<char>(value);
            }
            ExpectScansAgree(bytes, "value " + std::to_string(value));
        }
    }
}

TEST(TextScan, StopByteInALongRun) {
    for (const char stop : {'\n', '\x1A', '7', '\x80', '\xFF', '!'}) {
        for (std::size_t at = 0; at < 300; ++at) {
            std::string bytes(300, ' ');
            bytes[at] = stop;
            const char* begin = bytes.data();
            const char* end = begin + bytes.size();
            const char* const skip = stop == '\n' ? end : begin + at;
            const char* const line = (stop == '\n' || stop == '\x1A') ? begin + at : end;
            EXPECT_EQ(scan::SkipBlanksPortable(begin, end), skip) << at;
            EXPECT_EQ(scan::FindLineEndPortable(begin, end), line) << at;
#if DIGIT_SCAN_SSE2
            EXPECT_EQ(scan::SkipBlanksSse2(begin, end), skip) << at;
            EXPECT_EQ(scan::FindLineEndSse2(begin, end), line) << at;
#endif
#if DIGIT_SCAN_AVX2
            if (scan::HasAvx2()) {
                EXPECT_EQ(scan::SkipBlanksAvx2(begin, end), skip) << at;
                EXPECT_EQ(scan::FindLineEndAvx2(begin, end), line) << at;
            }
#endif
        }
    }
}

// An input longer than a few KiB (a seed that crosses the text input's
// buffer) is held to the rule at its two ends, each as bytes of its own,
// and over its whole length from each of its first starts: every start and
// end of it would take minutes.
void ExpectScansAgreeOnInput(std::string_view bytes, const std::string& what) {
    constexpr std::size_t Edge = 2048;
    if (bytes.size() <= 2 * Edge) {
        ExpectScansAgree(bytes, what);
        return;
    }
    ExpectScansAgree(bytes.substr(0, Edge), what + " (its start)");
    ExpectScansAgree(bytes.substr(bytes.size() - Edge), what + " (its end)");
    const char* const begin = bytes.data();
    constexpr std::size_t Starts = 256;  // two of the longest steps, of 128 bytes
    for (std::size_t from = 0; from < Starts; ++from) {
        testing::ExpectScanAgrees(begin, begin + from, begin + bytes.size(), what);
    }
}

// The inputs that fuzzing starts from and the ones it found.
TEST(TextScan, ScansAgreeOnFuzzInputs) {
    int folders = 0;
    int files = 0;
    for (const char* folder : {DIGIT_FUZZ_INPUTS}) {
        if (!std::filesystem::is_directory(folder)) {
            continue;
        }
        ++folders;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            ExpectScansAgreeOnInput(bytes.str(), entry.path().string());
            ++files;
        }
    }
    if (folders == 0) {
        GTEST_SKIP() << "the source tree is out of reach (a cross build run elsewhere)";
    }
    EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace digit
