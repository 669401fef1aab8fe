// SPDX-License-Identifier: MIT
// Gathers the pieces that the console output writes out and sends them on
// in one write at each point where they must have arrived (a prompt, the end
// of the program, a wait for input). What arrives, and what has arrived each
// time the program waits, is the same as when every piece is sent at once;
// a board, its hints and the next prompt just go out as one write.
#pragma once

#include <array>
#include <cstddef>

#include "console_output.h"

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

}  // namespace digit
