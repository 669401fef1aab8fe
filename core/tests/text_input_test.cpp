// SPDX-License-Identifier: MIT
#include "text_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "in_out_error.h"
#include "memory_source.h"

namespace digit {
namespace {

using testing::MemorySource;

// A token is an optional sign, an optional hexadecimal prefix ($, x, X, 0x or 0X) and digits.
// Hexadecimal digits give a 32-bit pattern that is read as signed before the sign applies:
// $FFFFFFFF is -1, so -$FFFFFFFF is 1. Decimal digits must fit the signed range themselves.
TEST(ParseNumber, EveryValidForm) {
    struct Case {
        const char* token;
        std::int32_t value;
    };
    const Case cases[] = {
        {"5", 5},
        {"+5", 5},
        {"05", 5},
        {"0005", 5},
        {"0", 0},
        {"-0", 0},
        {"+0", 0},
        {"-1", -1},
        {"$9", 9},
        {"x9", 9},
        {"X9", 9},
        {"0x9", 9},
        {"0X09", 9},
        {"$09", 9},
        {"$a", 10},
        {"0XA", 10},
        {"-$1", -1},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"$80000000", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$0000000001", 1},
        {"-x7fffffff", -INT32_MAX},
        {"00000000000000000000000000000042", 42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber(c.token), std::optional<std::int32_t>(c.value)) << c.token;
    }
}

// Leading zeros do not count towards the size, but significant digits do: $0000000001 is valid
// above, while $123456789 needs more than 32 bits. The sign must come before the prefix, so -$1 is
// a number and $-5 is not.
TEST(ParseNumber, EveryMalformedToken) {
    // The literals with high bytes are split because a hexadecimal escape takes every hex digit
    // after it; unsplit, \xA0 would swallow the 5.
    for (const char* token : {"2147483648",
                              "-2147483649",
                              "+2147483648",
                              "12345678901",
                              "99999999999",
                              "$123456789",
                              "5.",
                              "5.0",
                              "1,2",
                              "5a",
                              "a5",
                              "--5",
                              "+-5",
                              "-+5",
                              "-",
                              "+",
                              "$",
                              "x",
                              "X",
                              "0x",
                              "0X",
                              "-$",
                              "$-5",
                              "0$5",
                              "$g",
                              "0x1g",
                              "\xA0"
                              "5",
                              "\xEF\xBB\xBF"
                              "1",
                              ""}) {
        EXPECT_EQ(ParseNumber(token), std::nullopt) << token;
    }
}

// Reads numbers, as the puzzle reader and the console do, until the data ends.
struct Reader {
    // With the default piece the short texts here arrive in one read. A small piece cuts them
    // across reads, and failureAtEnd is the code that the source reports once its data has run
    // out.
    explicit Reader(std::string data, std::size_t piece = 1 << 20, int failureAtEnd = 0)
        : memory(std::move(data), piece, failureAtEnd),
          input(std::make_unique<TextInput>(memory.Source())) {}

    std::int32_t Number() { return ReadNumber(*input); }
    void Skip() { SkipLine(*input); }

    // Must stay declared before input: members are initialised in this order, and input is built
    // from memory.Source().
    MemorySource memory;
    std::unique_ptr<TextInput> input;
};

class TextReading : public ::testing::Test {};

TEST_F(TextReading, BlanksUpToSpaceButCtrlZ) {
    // The length is passed because the text contains a NUL, at which a plain C string would end.
    // The literal is split so that the digits after the escapes are not read as part of them.
    Reader reader(
        std::string("1\t2\r3\n4\0"
                    "5\x01"
                    "6\x1F"
                    "7 8",
                    15));
    for (int expected = 1; expected <= 8; ++expected) {
        EXPECT_EQ(reader.Number(), expected);
    }
    EXPECT_EQ(reader.input->pendingFailure, 0);
}

TEST_F(TextReading, BlanksSkippedAtEveryOffset) {
    // Blanks are skipped many bytes at a time; every offset and every byte
    // value must still be told apart exactly.
    for (std::size_t offset = 0; offset < 200; ++offset) {
        std::string blanks;
        for (std::size_t i = 0; i < offset; ++i) {
            const char blank = static_cast<char>(i % 33);
            // The pattern runs through the bytes 0 to 32, but 26 is Ctrl+Z, which would end the
            // data instead of being skipped, so a space takes its place.
            blanks += blank == 26 ? ' ' : blank;
        }
        Reader seven(blanks + "7 ");
        EXPECT_EQ(seven.Number(), 7) << offset;
        EXPECT_EQ(seven.input->pendingFailure, 0) << offset;
        // The exclamation mark is 33, the first byte above the space. Bytes from 0x80 up are
        // negative where char is signed, so a signed comparison with the space would wrongly skip
        // them as blanks.
        for (const char nonBlank : {'!', '\x7F', '\x80', '\xA0', '\xFF'}) {
            Reader other(blanks + nonBlank + " 7");
            other.Number();
            EXPECT_EQ(other.input->pendingFailure, InOutCode::InvalidNumericInput)
                << offset << nonBlank;
        }
        // Ctrl+Z after the blanks must be seen as the end: the result is 0, not the 7 behind it.
        Reader stop(blanks + "\x1A" + "7");
        EXPECT_EQ(stop.Number(), 0) << offset;
    }
}

TEST_F(TextReading, EndOfDataReadsAsZero) {
    Reader reader("  7  \n ");
    EXPECT_EQ(reader.Number(), 7);
    EXPECT_EQ(reader.Number(), 0);
    EXPECT_EQ(reader.Number(), 0);
    reader.Skip();
    EXPECT_EQ(reader.input->pendingFailure, 0);
    // One read brings the text and a second finds the end; the later Number and Skip calls add
    // none.
    EXPECT_EQ(reader.memory.reads, 2);  // the end is not asked for again and again
}

TEST_F(TextReading, CtrlZEndsTheDataForGood) {
    Reader reader(
        "1 2\x1A"
        "3 4\n5");
    EXPECT_EQ(reader.Number(), 1);
    EXPECT_EQ(reader.Number(), 2);
    EXPECT_EQ(reader.Number(), 0);
    // Skipping the line does not get past Ctrl+Z either; if it did, the next number would be 5.
    reader.Skip();
    EXPECT_EQ(reader.Number(), 0);
}

TEST_F(TextReading, TokenEndsAfterThirtyTwoBytes) {
    // The 32 zeros fill one token, so the 5 begins the next one although no blank separates them.
    // The numbers are 0, 5 and 6, not 5 and 6.
    Reader reader(std::string(32, '0') + "5 6");
    EXPECT_EQ(reader.Number(), 0);
    EXPECT_EQ(reader.Number(), 5);
    EXPECT_EQ(reader.Number(), 6);
}

TEST_F(TextReading, BlankAfterATokenStaysUnread) {
    Reader reader("1\n2 junk words\n3");
    EXPECT_EQ(reader.Number(), 1);
    // Had Number taken the LF as well, this skip would drop the whole second line and the next
    // number would be 3.
    reader.Skip();  // consumes only the LF after the 1
    EXPECT_EQ(reader.Number(), 2);
    reader.Skip();
    EXPECT_EQ(reader.Number(), 3);
}

TEST_F(TextReading, SkipLineEndsAtLineFeedOnly) {
    // CR, NUL and 0xFF are ordinary bytes of the line here. The length of 10 keeps the text behind
    // the NUL.
    Reader reader(std::string("a\rb\0\xFF 9\r\n4", 10));
    reader.Skip();
    EXPECT_EQ(reader.Number(), 4);
}

TEST_F(TextReading, InvalidTokenPendsUntilCheckInput) {
    Reader reader("5a 6");
    reader.Number();
    EXPECT_EQ(reader.input->pendingFailure, InOutCode::InvalidNumericInput);
    EXPECT_EQ(reader.Number(), 6);  // reading goes on; the failure stays pending
    try {
        CheckInput(*reader.input);
        FAIL() << "CheckInput raised nothing";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.Code(), InOutCode::InvalidNumericInput);
        EXPECT_STREQ(error.what(), "Invalid numeric input");
    }
    // Raising the failure also clears it, so a second check of the same input passes.
    EXPECT_EQ(reader.input->pendingFailure, 0);
    EXPECT_NO_THROW(CheckInput(*reader.input));
}

// Each input keeps its own pending failure: a bad token in one neither shows in the other nor is
// cleared by checking it.
TEST_F(TextReading, FailureBelongsToItsInput) {
    Reader file("5a 6");
    Reader answers("7\n");
    file.Number();
    EXPECT_EQ(answers.Number(), 7);
    EXPECT_EQ(answers.input->pendingFailure, 0);
    EXPECT_NO_THROW(CheckInput(*answers.input));
    EXPECT_THROW(CheckInput(*file.input), EInOutError);
}

TEST_F(TextReading, ReadsCutAnywhere) {
    // The six numbers before the skip include two bad tokens, the x and the first 32 of the forty
    // sevens, which are out of range. The skip then drops the other eight sevens with their LF, so
    // the last number is 9.
    const std::string data = "  12 -3\n$1F x\n 0x10 " + std::string(40, '7') + "\n9";
    std::vector<std::int32_t> whole;
    {
        Reader reader(data);
        for (int i = 0; i < 6; ++i) {
            whole.push_back(reader.Number());
        }
        reader.Skip();
        whole.push_back(reader.Number());
    }
    // Small pieces split signs, prefixes and digits between reads; a piece of 1 separates the 0
    // from the x of 0x10. The numbers must equal those of the uncut text.
    for (const std::size_t piece : {1U, 2U, 3U, 7U}) {
        Reader reader(data, piece);
        std::vector<std::int32_t> cut;
        for (int i = 0; i < 6; ++i) {
            cut.push_back(reader.Number());
        }
        reader.Skip();
        cut.push_back(reader.Number());
        EXPECT_EQ(cut, whole) << piece;
    }
}

TEST_F(TextReading, FailedReadKeepsTheSystemCode) {
    {
        Reader reader("12", 1 << 20, 1005);
        EXPECT_EQ(reader.Number(), 12);  // the bytes collected so far still count
        EXPECT_EQ(reader.input->pendingFailure, 1005);
        EXPECT_EQ(reader.Number(), 0);
    }
    {
        // The token is malformed and the read after it fails too; the code left pending is that of
        // the bad token, not 1005.
        Reader reader("1-", 1 << 20, 1005);
        reader.Number();
        EXPECT_EQ(reader.input->pendingFailure, InOutCode::InvalidNumericInput);
    }
    {
        Reader reader("abc", 1 << 20, InOutCode::LockViolation);
        // SkipLine meets the failed read while looking for an LF and leaves its code pending, just
        // as Number does.
        reader.Skip();
        EXPECT_EQ(reader.input->pendingFailure, InOutCode::LockViolation);
    }
}

TEST_F(TextReading, SkipLineCrossesManyBuffers) {
    // The line is longer than three buffers, and the odd 17 bytes keep its LF off a multiple of
    // the buffer size. The skip has to go on through several refills and still stop right before
    // the 8.
    std::string data(3 * TextInputBufferSize + 17, 'z');
    data += "\n8";
    Reader reader(data);
    reader.Skip();
    EXPECT_EQ(reader.Number(), 8);
}

}  // namespace
}  // namespace digit
