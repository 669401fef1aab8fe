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

// One game's kinds of output: board lines, a long line, a prompt, an error
// line, the usage line before a wait, the closing prompt.
void PlayScript(ConsoleOutput& out, std::vector<std::string>& atEachWait, const Arrived& arrived) {
    const auto wait = [&] {
        Settle(out);
        atEachWait.push_back(arrived.bytes);
    };
    WriteLine(out, "The program needs one parameter - FileName conteining sudoku matrix");
    wait();
    for (int line = 0; line < 14; ++line) {
        PutNumber(out, line, 0);
        PutText(out, "||");
        WriteLine(out, std::string(75, line % 2 == 0 ? '-' : ' '));
    }
    WriteLine(out, "Your choice?");
    WriteText(out, "row i=(1..9)?");
    wait();
    WriteLine(out, std::string(300, 'x'));
    WriteText(out, "value=(-1 to exit, 1..9)?");
    wait();
    WriteLine(out, "Something wrong! Exception EInOutError: Invalid numeric input");
    WriteText(out, "\r\nPress ENTER...");
    wait();
    Flush(out);
    atEachWait.push_back(arrived.bytes);
}

TEST(ScreenBuffer, EachWaitSeesWhatUngatheredWould) {
    for (const bool console : {false, true}) {
        Arrived direct;
        ConsoleOutput plain({Arrived::Write, &direct}, console);
        std::vector<std::string> expected;
        PlayScript(plain, expected, direct);

        Arrived gathered;
        ScreenBuffer screen({Arrived::Write, &gathered});
        ConsoleOutput out(GatheringSink(screen), console);
        std::vector<std::string> seen;
        PlayScript(out, seen, gathered);

        EXPECT_EQ(seen, expected) << console;
        EXPECT_LT(gathered.writes, direct.writes) << console;
    }
    // Through a pipe the usage line waits in the buffer; on a console it shows.
    Arrived pipe;
    ConsoleOutput out({Arrived::Write, &pipe}, false);
    std::vector<std::string> waits;
    PlayScript(out, waits, pipe);
    EXPECT_EQ(waits.front(), "");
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
