// SPDX-License-Identifier: MIT
#include "screen_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace digit {
namespace {

struct Arrived {
    static void Write(void* context, const char* bytes, std::size_t size) {
        auto& self = *static_cast<Arrived*>(context);
        self.bytes.append(bytes, size);
        ++self.writes;
    }
    std::string bytes;
    int writes = 0;
};

// A source that notes what has arrived each time the program reads its
// input, where it may wait; it has no answers to give.
struct WaitWatcher {
    static std::ptrdiff_t Read(void* context, char* /*buffer*/, std::size_t /*size*/,
                               int& /*failure*/) {
        auto& self = *static_cast<WaitWatcher*>(context);
        self.atEachWait.push_back(self.arrived->bytes);
        return 0;
    }
    const Arrived* arrived;
    std::vector<std::string> atEachWait{};
};

// One game's kinds of output: board lines, a long line, prompts, an error
// line, the usage line before a wait, the closing prompt. The prompts' waits
// are reads alone; the two waits for Enter settle the output first, as the
// program does.
void PlayScript(ConsoleOutput& out, const ByteSource& input) {
    const auto wait = [&] {
        char byte = 0;
        int failure = 0;
        input.read(input.context, &byte, 1, failure);
    };
    WriteLine(out, "The program needs one parameter - FileName conteining sudoku matrix");
    Settle(out);
    wait();
    for (int line = 0; line < 14; ++line) {
        PutNumber(out, line, 0);
        PutText(out, "||");
        WriteLine(out, std::string(75, line % 2 == 0 ? '-' : ' '));
    }
    WriteLine(out, "Your choice?");
    WriteText(out, "row i=(1..9)?");
    wait();
    WriteText(out, "col j=(1..9)?");
    wait();
    WriteLine(out, std::string(300, 'x'));
    WriteText(out, "value=(-1 to exit, 1..9)?");
    wait();
    WriteLine(out, "Something wrong! Exception EInOutError: Invalid numeric input");
    WriteText(out, "\r\nPress ENTER...");
    Settle(out);
    wait();
    Flush(out);
}

TEST(ScreenBuffer, EachWaitSeesWhatUngatheredWould) {
    for (const bool console : {false, true}) {
        Arrived direct;
        ConsoleOutput plain({Arrived::Write, &direct}, console);
        WaitWatcher expected{&direct};
        PlayScript(plain, {WaitWatcher::Read, &expected});

        Arrived gathered;
        ScreenBuffer screen({Arrived::Write, &gathered});
        ConsoleOutput out(GatheringSink(screen), console);
        WaitWatcher seen{&gathered};
        TiedInput tie{screen, {WaitWatcher::Read, &seen}};
        PlayScript(out, SendingBeforeEachRead(tie));

        EXPECT_EQ(seen.atEachWait, expected.atEachWait) << console;
        EXPECT_EQ(gathered.bytes, direct.bytes) << console;
        EXPECT_LT(gathered.writes, direct.writes) << console;
    }
    // Through a pipe the usage line waits in the buffer; on a console it shows.
    Arrived pipe;
    ConsoleOutput out({Arrived::Write, &pipe}, false);
    WaitWatcher waits{&pipe};
    PlayScript(out, {WaitWatcher::Read, &waits});
    EXPECT_EQ(waits.atEachWait.front(), "");
}

// Prompts whose answers were read ahead, with no read between them, wait
// for nothing: they go out together at the next wait, in order.
TEST(ScreenBuffer, PromptsWithoutAWaitGoOutTogether) {
    Arrived arrived;
    ScreenBuffer screen({Arrived::Write, &arrived});
    ConsoleOutput out(GatheringSink(screen), false);
    WaitWatcher watcher{&arrived};
    TiedInput tie{screen, {WaitWatcher::Read, &watcher}};
    const ByteSource input = SendingBeforeEachRead(tie);
    WriteText(out, "row i=(1..9)?");
    WriteText(out, "col j=(1..9)?");
    WriteText(out, "value=(-1 to exit, 1..9)?");
    EXPECT_EQ(arrived.writes, 0);
    char byte = 0;
    int failure = 0;
    input.read(input.context, &byte, 1, failure);
    EXPECT_EQ(watcher.atEachWait,
              std::vector<std::string>{"row i=(1..9)?col j=(1..9)?value=(-1 to exit, 1..9)?"});
    EXPECT_EQ(arrived.writes, 1);
}

TEST(ScreenBuffer, OverflowGoesOutWhole) {
    Arrived arrived;
    ScreenBuffer screen({Arrived::Write, &arrived});
    ConsoleOutput out(GatheringSink(screen), false);
    const std::string line(100, 'y');
    std::string expected;
    for (std::size_t written = 0; written < 3 * ScreenBufferSize; written += line.size() + 2) {
        WriteLine(out, line);
        expected += line + "\r\n";
    }
    Flush(out);
    EXPECT_EQ(arrived.bytes, expected);
    EXPECT_GE(arrived.writes, 3);
}

}  // namespace
}  // namespace digit
