// SPDX-License-Identifier: MIT
// Console output: text, numbers and characters in right-aligned fields,
// CR LF line ends, through a buffer of 128 characters.
//
// A write is one statement of output, made of parts: the Put functions add a
// part, the Write functions add a last part and end the write. The buffer is
// written out after every write that does not end a line and whenever it is
// full; after a line end only when the output is a console. So a prompt is
// always written out before the program waits for an answer, also through a
// pipe, while a board sent to a file or a pipe goes out in a few pieces.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace digit {

// Where written-out bytes go: standard output, or memory in tests.
struct OutputSink {
    using WriteFunction = void (*)(void* context, const char* bytes, std::size_t size);
    using SettleFunction = void (*)(void* context);
    WriteFunction write = nullptr;
    void* context = nullptr;
    // Called where everything written out so far must have reached its
    // destination: at Flush, and where the program waits for its input
    // (Settle). A sink that gathers the pieces sends them on here; nullptr
    // for one that sends each at once.
    SettleFunction settle = nullptr;
};

inline constexpr std::size_t ConsoleBufferSize = 128;

struct ConsoleOutput {
    ConsoleOutput(OutputSink to, bool isConsole) : sink(to), flushAtLineEnd(isConsole) {}

    OutputSink sink;
    bool flushAtLineEnd;
    std::size_t length = 0;
    std::array<char, ConsoleBufferSize> buffer{};
};

// ---- Parts of a write ----
// The text unchanged.
void PutText(ConsoleOutput& out, std::string_view text);
// The text right-aligned in a field of width: blanks in front when it is shorter.
void PutTextField(ConsoleOutput& out, std::string_view text, int width);
// The decimal form ("-" before a negative number) right-aligned in a field of width.
void PutNumber(ConsoleOutput& out, std::int64_t number, int width);
// width - 1 blanks, then the character.
void PutCharField(ConsoleOutput& out, char character, int width);

// ---- Whole writes, or the last part of one ----
// The text, ending the write; the buffer is written out.
void WriteText(ConsoleOutput& out, std::string_view text);
// CR LF, ending the write.
void WriteLineEnd(ConsoleOutput& out);
// The text, then a line end, ending the write.
void WriteLine(ConsoleOutput& out, std::string_view text);

// Writes out whatever the buffer holds, and settles.
void Flush(ConsoleOutput& out);

// Makes what has been written out so far reach its destination, leaving the
// buffer as it is; the program calls it before it waits for input.
void Settle(ConsoleOutput& out);

}  // namespace digit
