// SPDX-License-Identifier: MIT
#include "console_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace digit {
namespace {

// Records each piece the output writes out.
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

// A source that notes what has arrived each time the program reads its
// input, where it may wait; it has no answers to give.
struct WaitWatcher {
    static std::ptrdiff_t Read(void* context, char* /*buffer*/, std::size_t /*size*/,
                               int& /*failure*/) {
        auto& self = *static_cast<WaitWatcher*>(context);
        self.atEachWait.push_back(self.arrived->All());
        return 0;
    }
    const Pieces* arrived;
    std::vector<std::string> atEachWait{};
};

void Wait(const ByteSource& input) {
    char byte = 0;
    int failure = 0;
    input.read(input.context, &byte, 1, failure);
}

TEST(ConsoleOutput, FieldsRightAlignedNeverCut) {
    Pieces pieces;
    ConsoleOutput out({Pieces::Write, &pieces});
    PutNumber(out, 7, 8);
    PutNumber(out, -42, 5);
    PutNumber(out, 123456, 3);
    PutNumber(out, 5, 0);
    PutCharField(out, 'x', 3);
    PutCharField(out, 'y', 0);
    PutTextField(out, "27", 3);
    PutTextField(out, "", 3);
    PutTextField(out, "long", 2);
    WriteLine(out, "!");
    EXPECT_TRUE(pieces.written.empty()) << "nothing goes out before a flush or a wait";
    Flush(out);
    EXPECT_EQ(pieces.written, std::vector<std::string>{"       7  -421234565  xy 27   long!\r\n"});
}

// One game's kinds of output: board lines, a long line, prompts, an error
// line, the usage line and the closing prompt before their waits for Enter.
// Each wait must see all that was written before it, however the reads are
// spread, and each wait costs at most one write.
TEST(ConsoleOutput, EachWaitSeesAllWrittenBeforeIt) {
    Pieces arrived;
    ConsoleOutput out({Pieces::Write, &arrived});
    WaitWatcher watcher{&arrived};
    TiedInput tie{out, {WaitWatcher::Read, &watcher}};
    const ByteSource input = FlushingBeforeEachRead(tie);

    std::string written;
    std::vector<std::string> expected;
    const auto line = [&](const std::string& text) {
        WriteLine(out, text);
        written += text + "\r\n";
    };
    const auto prompt = [&](const std::string& text) {
        PutText(out, text);
        written += text;
    };
    const auto wait = [&] {
        Wait(input);
        expected.push_back(written);
    };
    const auto waitForEnter = [&] {
        Flush(out);
        wait();
    };

    line("The program needs one parameter - FileName conteining sudoku matrix");
    waitForEnter();
    for (int row = 0; row < 14; ++row) {
        line(std::to_string(row) + "||" + std::string(75, row % 2 == 0 ? '-' : ' '));
    }
    line("Your choice?");
    prompt("row i=(1..9)?");
    wait();
    prompt("col j=(1..9)?");
    wait();
    line(std::string(300, 'x'));
    prompt("value=(-1 to exit, 1..9)?");
    wait();
    wait();  // nothing new: no write
    line("Something wrong! Exception EInOutError: Invalid numeric input");
    prompt("\r\nPress ENTER...");
    waitForEnter();
    Flush(out);

    EXPECT_EQ(watcher.atEachWait, expected);
    EXPECT_EQ(arrived.All(), written);
    EXPECT_EQ(arrived.written.size(), 5U);
}

// Prompts whose answers were read ahead, with no read between them, wait
// for nothing: they go out together at the next wait, in order.
TEST(ConsoleOutput, PromptsWithoutAWaitGoOutTogether) {
    Pieces arrived;
    ConsoleOutput out({Pieces::Write, &arrived});
    WaitWatcher watcher{&arrived};
    TiedInput tie{out, {WaitWatcher::Read, &watcher}};
    const ByteSource input = FlushingBeforeEachRead(tie);
    PutText(out, "row i=(1..9)?");
    PutText(out, "col j=(1..9)?");
    PutText(out, "value=(-1 to exit, 1..9)?");
    EXPECT_TRUE(arrived.written.empty());
    Wait(input);
    EXPECT_EQ(watcher.atEachWait,
              std::vector<std::string>{"row i=(1..9)?col j=(1..9)?value=(-1 to exit, 1..9)?"});
    EXPECT_EQ(arrived.written.size(), 1U);
}

// More than the buffer holds between two waits goes out in whole parts
// (here whole lines): a part that does not fit sends what the buffer holds
// first, and a part larger than the whole buffer goes out by itself.
TEST(ConsoleOutput, OverflowGoesOutInWholeParts) {
    Pieces pieces;
    ConsoleOutput out({Pieces::Write, &pieces});
    const std::string line(100, 'y');
    std::string expected;
    for (std::size_t written = 0; written < 3 * ConsoleBufferSize; written += line.size() + 2) {
        WriteLine(out, line);
        expected += line + "\r\n";
    }
    const std::string huge(ConsoleBufferSize + 1, 'z');
    PutText(out, huge);
    WriteLine(out, "after");
    Flush(out);

    EXPECT_EQ(pieces.All(), expected + huge + "after\r\n");
    ASSERT_GE(pieces.written.size(), 5U);
    for (std::size_t k = 0; k + 2 < pieces.written.size(); ++k) {
        EXPECT_LE(pieces.written[k].size(), ConsoleBufferSize) << k;
        EXPECT_TRUE(pieces.written[k].ends_with("\r\n")) << "piece " << k << " ends mid-line";
    }
    EXPECT_EQ(pieces.written[pieces.written.size() - 2], huge);
    EXPECT_EQ(pieces.written.back(), "after\r\n");
}

}  // namespace
}  // namespace digit
