// SPDX-License-Identifier: MIT
#include "console_output.h"

#include <algorithm>
#include <charconv>

namespace digit {

namespace {

// Hands the buffer's bytes to the sink, as one piece.
void WriteOut(ConsoleOutput& out) {
    // An empty buffer makes no call, so the sink is never handed a piece of size 0.
    if (out.length > 0) {
        out.sink.write(out.sink.context, out.buffer.data(), out.length);
        out.length = 0;
    }
}

// Text longer than the free room is split: with 120 characters held, a text of 20 puts 8 in, the
// full 128 go out, and the other 12 start the next piece.
void Append(ConsoleOutput& out, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t room = out.buffer.size() - out.length;
        const std::size_t count = std::min(room, bytes.size());
        std::copy_n(bytes.data(), count, out.buffer.data() + out.length);
        out.length += count;
        bytes.remove_prefix(count);
        // Emptying the buffer as soon as it is full keeps at least one character of room at the
        // top of the loop; with none, count would be 0 and the loop would not end.
        if (out.length == out.buffer.size()) {
            WriteOut(out);
        }
    }
}

void AppendBlanks(ConsoleOutput& out, std::size_t count) {
    constexpr std::string_view Blanks = "                ";
    while (count > 0) {
        const std::size_t piece = std::min(count, Blanks.size());
        Append(out, Blanks.substr(0, piece));
        count -= piece;
    }
}

void AppendRightAligned(ConsoleOutput& out, std::string_view text, int width) {
    // The sign is tested before the cast, since a negative width would turn into a huge unsigned
    // count of blanks. Text as wide as the field or wider goes out uncut.
    if (width > 0 && static_cast<std::size_t>(width) > text.size()) {
        AppendBlanks(out, static_cast<std::size_t>(width) - text.size());
    }
    Append(out, text);
}

}  // namespace

void Flush(ConsoleOutput& out) {
    WriteOut(out);
    Settle(out);
}

void Settle(ConsoleOutput& out) {
    if (out.sink.settle != nullptr) {
        out.sink.settle(out.sink.context);
    }
}

void PutText(ConsoleOutput& out, std::string_view text) {
    Append(out, text);
}

void PutTextField(ConsoleOutput& out, std::string_view text, int width) {
    AppendRightAligned(out, text, width);
}

void PutNumber(ConsoleOutput& out, std::int64_t number, int width) {
    // The longest 64-bit number, -9223372036854775808, takes 20 characters, so the conversion
    // always fits and its error code needs no check.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    AppendRightAligned(out, {digits.data(), static_cast<std::size_t>(result.ptr - digits.data())},
                       width);
}

void PutCharField(ConsoleOutput& out, char character, int width) {
    // The view points at the parameter itself, which is enough because Append copies the bytes
    // before this call returns.
    AppendRightAligned(out, {&character, 1}, width);
}

void WriteText(ConsoleOutput& out, std::string_view text) {
    PutText(out, text);
    WriteOut(out);
}

void WriteLineEnd(ConsoleOutput& out) {
    Append(out, "\r\n");
    if (out.flushAtLineEnd) {
        WriteOut(out);
    }
}

void WriteLine(ConsoleOutput& out, std::string_view text) {
    PutText(out, text);
    WriteLineEnd(out);
}

}  // namespace digit
