// SPDX-License-Identifier: MIT
#include "console_output.h"

#include <algorithm>
#include <charconv>

namespace digit {

namespace {

// Gathers output bytes in out.buffer, where out.length counts those waiting, and passes them to
// out.sink when space runs out or Flush is called. Text is either copied in by Append or built in
// place: Room yields the space, the caller fills it, then Keep is called with the same size. An
// input tied to the output flushes it before each read, so a prompt reaches the sink before the
// program waits for an answer.
void Append(ConsoleOutput& out, std::string_view bytes) {
    if (bytes.size() > out.buffer.size() - out.length) {
        Flush(out);
        // Too big even for the emptied buffer, so it goes straight to the sink; the flush above
        // keeps it behind the earlier bytes.
        if (bytes.size() > out.buffer.size()) {
            out.sink.write(out.sink.context, bytes.data(), bytes.size());
            return;
        }
    }
    std::copy_n(bytes.data(), bytes.size(), out.buffer.data() + out.length);
    out.length += bytes.size();
}

void AppendBlanks(ConsoleOutput& out, std::size_t count) {
    constexpr std::string_view Blanks = "                                ";
    while (count > 0) {
        const std::size_t piece = std::min(count, Blanks.size());
        Append(out, Blanks.substr(0, piece));
        count -= piece;
    }
}

void AppendRightAligned(ConsoleOutput& out, std::string_view text, int width) {
    // The width is a minimum: "42" in width 5 gets 3 blanks, while longer text is written whole.
    // Testing width > 0 first keeps a negative width from becoming a huge unsigned count.
    const std::size_t blanks = width > 0 && static_cast<std::size_t>(width) > text.size()
                                   ? static_cast<std::size_t>(width) - text.size()
                                   : 0;
    if (blanks + text.size() > out.buffer.size()) {
        AppendBlanks(out, blanks);  // a field wider than the buffer: never one of the game's
        Append(out, text);
        return;
    }
    char* field = Room(out, blanks + text.size());
    std::fill_n(field, blanks, ' ');
    std::copy_n(text.data(), text.size(), field + blanks);
    Keep(out, blanks + text.size());
}

std::ptrdiff_t ReadAfterFlushing(void* context, char* buffer, std::size_t size, int& failure) {
    const auto& tie = *static_cast<TiedInput*>(context);
    Flush(tie.output);
    return tie.source.read(tie.source.context, buffer, size, failure);
}

}  // namespace

// The size must not exceed the whole buffer, since flushing is all that is done to make space. A
// later flush makes the pointer stale.
char* Room(ConsoleOutput& out, std::size_t size) {
    if (size > out.buffer.size() - out.length) {
        Flush(out);
    }
    return out.buffer.data() + out.length;
}

void Flush(ConsoleOutput& out) {
    if (out.length > 0) {
        out.sink.write(out.sink.context, out.buffer.data(), out.length);
        out.length = 0;
    }
}

void PutText(ConsoleOutput& out, std::string_view text) {
    Append(out, text);
}

void PutTextField(ConsoleOutput& out, std::string_view text, int width) {
    AppendRightAligned(out, text, width);
}

void PutNumber(ConsoleOutput& out, std::int64_t number, int width) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of space.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    AppendRightAligned(out, {digits.data(), static_cast<std::size_t>(result.ptr - digits.data())},
                       width);
}

void PutCharField(ConsoleOutput& out, char character, int width) {
    AppendRightAligned(out, {&character, 1}, width);
}

void WriteLineEnd(ConsoleOutput& out) {
    Append(out, "\r\n");
}

void WriteLine(ConsoleOutput& out, std::string_view text) {
    if (text.size() + 2 > out.buffer.size()) {
        Append(out, text);
        WriteLineEnd(out);
        return;
    }
    char* line = Room(out, text.size() + 2);
    std::copy_n(text.data(), text.size(), line);
    line[text.size()] = '\r';
    line[text.size() + 1] = '\n';
    Keep(out, text.size() + 2);
}

// The source keeps the address of tie, which must outlive it.
ByteSource FlushingBeforeEachRead(TiedInput& tie) {
    return {ReadAfterFlushing, &tie};
}

}  // namespace digit
