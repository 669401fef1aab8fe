// SPDX-License-Identifier: MIT
// Console output: text, numbers and characters in right-aligned fields,
// CR LF line ends, gathered in one buffer.
//
// What the program writes goes out, as one write, at the points where it
// must have arrived: before each read of the program's input, where it may
// wait (TiedInput below), and at Flush (the wait for Enter, the end). A part
// that does not fit in the buffer any more sends what the buffer holds
// first, so that no part (a board line, a prompt, a message) goes out in two
// pieces; a part larger than the whole buffer goes out by itself. What has
// arrived each time the program waits is then all it has written so far, on
// a console and through a pipe alike, in one write a wait.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text_input.h"

namespace digit {

// Where written-out bytes go: standard output, or memory in tests.
struct OutputSink {
    using WriteFunction = void (*)(void* context, const char* bytes, std::size_t size);
    WriteFunction write = nullptr;
    void* context = nullptr;
};

// More than a screen: the first one, the board, a hint board and the three
// prompts, is 2,109 bytes.
inline constexpr std::size_t ConsoleBufferSize = 4096;

struct ConsoleOutput {
    explicit ConsoleOutput(OutputSink to) : sink(to) {}

    OutputSink sink;
    std::size_t length = 0;
    std::array<char, ConsoleBufferSize> buffer;  // left uninitialised: only read once written
};

// ---- Parts ----
// The text unchanged.
void PutText(ConsoleOutput& out, std::string_view text);
// The text right-aligned in a field of width: blanks in front when it is shorter.
void PutTextField(ConsoleOutput& out, std::string_view text, int width);
// The decimal form ("-" before a negative number) right-aligned in a field of width.
void PutNumber(ConsoleOutput& out, std::int64_t number, int width);
// width - 1 blanks, then the character.
void PutCharField(ConsoleOutput& out, char character, int width);
// CR LF.
void WriteLineEnd(ConsoleOutput& out);
// The text, then a line end.
void WriteLine(ConsoleOutput& out, std::string_view text);

// Room for a part of size bytes (at most ConsoleBufferSize), to be made in
// place and then kept with Keep: what the buffer holds goes out first when
// the part would not fit.
char* Room(ConsoleOutput& out, std::size_t size);
// Keeps the size bytes just made at Room.
inline void Keep(ConsoleOutput& out, std::size_t size) {
    out.length += size;
}

// Writes out whatever the buffer holds. The program calls it before it
// waits for Enter and at its end.
void Flush(ConsoleOutput& out);

// The program's input, tied to its output: each read of source writes out
// what the output holds first, since a read is where the program may wait.
struct TiedInput {
    ConsoleOutput& output;
    ByteSource source;
};

// A source that reads through tie; tie must outlive it.
ByteSource FlushingBeforeEachRead(TiedInput& tie);

}  // namespace digit
