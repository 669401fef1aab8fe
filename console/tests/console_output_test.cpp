// SPDX-License-Identifier: MIT
#include "console_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace digit {
namespace {

// Records each piece the buffer writes out.
struct Pieces {
    // Each call becomes a string of its own, so a test can check how many writes there were and
    // how long each was, as well as the joined text.
    static void Write(void* context, const char* bytes, std::size_t size) {
        static_cast<Pieces*>(context)->written.emplace_back(bytes, size);
    }
    std::string All() const {
        std::string all;
        for (const std::string& piece : written) {
            all += piece;
        }
        return all;
    }
    std::vector<std::string> written;
};

TEST(ConsoleOutput, FieldsRightAlignedNeverCut) {
    Pieces pieces;
    ConsoleOutput out({Pieces::Write, &pieces}, false);
    PutNumber(out, 7, 8);
    PutNumber(out, -42, 5);
    PutNumber(out, 123456, 3);
    PutNumber(out, 5, 0);
    PutCharField(out, 'x', 3);
    PutCharField(out, 'y', 0);
    PutTextField(out, "27", 3);
    PutTextField(out, "", 3);
    PutTextField(out, "long", 2);
    EXPECT_TRUE(pieces.written.empty()) << "parts of a write wait for its end";
    WriteText(out, "!");
    // Widths pad on the left only: 7 in width 8 gets seven blanks, -42 in width 5 gets two, and
    // 123456 in width 3 stays whole. The empty text in width 3 still gives three blanks, which
    // stand between 27 and long.
    EXPECT_EQ(pieces.All(), "       7  -421234565  xy 27   long!");
}

TEST(ConsoleOutput, LineEndFlushesOnlyOnAConsole) {
    for (const bool console : {false, true}) {
        Pieces pieces;
        ConsoleOutput out({Pieces::Write, &pieces}, console);
        WriteText(out, "prompt?");
        EXPECT_EQ(pieces.All(), "prompt?") << "a write without line end shows at once";
        WriteLine(out, "line");
        // Off a console the finished line stays in the buffer, so only the earlier prompt has
        // arrived; the next WriteText then carries the line out ahead of its own text.
        EXPECT_EQ(pieces.All(), console ? "prompt?line\r\n" : "prompt?") << console;
        WriteText(out, "next");
        EXPECT_EQ(pieces.All(), "prompt?line\r\nnext") << console;
    }
}

TEST(ConsoleOutput, FullBufferGoesOutInItsSize) {
    Pieces pieces;
    ConsoleOutput out({Pieces::Write, &pieces}, false);
    for (int i = 0; i < 100; ++i) {
        WriteLineEnd(out);  // 200 bytes without a flush of their own
    }
    // The count of one holds only while 200 bytes fill the buffer exactly once; the rest stays
    // behind until Flush.
    ASSERT_EQ(pieces.written.size(), 1U);
    EXPECT_EQ(pieces.written[0].size(), ConsoleBufferSize);
    Flush(out);
    EXPECT_EQ(pieces.All().size(), 200U);
}

}  // namespace
}  // namespace digit
