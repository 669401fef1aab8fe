// SPDX-License-Identifier: MIT
// Gathers the pieces that the console output writes out and sends them on
// in one write at each point where they must have arrived: where the
// program is about to wait for its input, and at its end. What arrives, and
// what has arrived each time the program waits, is the same as when every
// piece is sent at once; the screens between two waits just go out as one
// write. A prompt whose answer has already been read, with others, from a
// pipe or a file makes the program wait for nothing, so it goes out with
// the next screen.
#pragma once

#include <array>
#include <cstddef>

#include "console_output.h"
#include "text_input.h"

namespace digit {

// Larger than a screen: the board, a hint board and a prompt.
inline constexpr std::size_t ScreenBufferSize = 8 * 1024;

struct ScreenBuffer {
    explicit ScreenBuffer(OutputSink to) : destination(to) {}

    OutputSink destination;
    std::size_t length = 0;
    std::array<char, ScreenBufferSize> bytes;  // left uninitialised: only read once written
};

// A sink that gathers in screen and sends on to its destination when settled
// (or when a piece would not fit any more).
OutputSink GatheringSink(ScreenBuffer& screen);

// The program's input, tied to its screen: each read of source sends on what
// the screen has gathered first, since a read is where the program may wait.
struct TiedInput {
    ScreenBuffer& screen;
    ByteSource source;
};

// A source that reads through tie; tie must outlive it.
ByteSource SendingBeforeEachRead(TiedInput& tie);

}  // namespace digit
