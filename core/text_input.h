// SPDX-License-Identifier: MIT
// Text input: numbers and line skips over a stream of single-byte characters.
//
// The same rules serve the puzzle file and the console's answers:
//   byte 26 (Ctrl-Z)      ends the data; nothing after it is ever read
//   bytes 0..32 but 26    blanks, which separate numbers
//   byte 10 (LF)          also ends a line for SkipLine
//   bytes 33..255         part of a number token
// The input is read through a buffer of fixed size; a file is never loaded
// whole, so a huge file costs no more memory than a small one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text_scan.h"

namespace digit {

// Where a text input takes its bytes from: a function that reads up to size
// bytes and returns their count, 0 at the end, or -1 with a failure code.
struct ByteSource {
    using ReadFunction = std::ptrdiff_t (*)(void* context, char* buffer, std::size_t size,
                                            int& failure);
    ReadFunction read = nullptr;
    void* context = nullptr;
};

// A source over a system file or stream: system_byte_source.h.

inline constexpr std::size_t TextInputBufferSize = 128 * 1024;

// The longest token taken as one number; a longer run of non-blank bytes
// continues as the next token.
inline constexpr std::size_t MaxTokenLength = 32;

struct TextInput {
    explicit TextInput(ByteSource from) : source(from) {}

    ByteSource source;
    std::size_t position = 0;  // next unread byte in buffer
    std::size_t filled = 0;    // bytes of buffer that hold data
    bool ended = false;        // the data has ended: at its end, Ctrl-Z or a failed read
    // The failure that the next CheckInput raises, 0 when none is pending; a
    // later failure replaces an earlier one. Each input has its own, so two
    // inputs read at once never see each other's failure.
    int pendingFailure = 0;
    std::array<char, TextInputBufferSize> buffer;  // left uninitialised: only read once filled
};

// Makes input read from another source, as a new input would: nothing
// buffered, not ended, no failure pending.
void Restart(TextInput& input, ByteSource from);

// Skips blanks and reads one number token. At the end of the data it gives 0
// without a failure. A token that is not a number sets the pending failure
// InvalidNumericInput and gives 0. The blank that ends a token stays unread.
std::int32_t ReadNumber(TextInput& input);

// Short cuts for the most common cases of ReadNumber and SkipLine, over the
// buffered bytes from at to filled. Each moves at past what it read, as the
// general operation would, and gives true; or gives false, having read
// nothing, for any other case, which the general operation then handles.

// Whether the two bytes at p are a token of one digit and the byte that ends
// it; sets digit to the digit's value. The caller makes sure both are there.
// The commonest token of a puzzle, whose value the general rules give too.
inline bool IsOneDigitToken(const char* p, unsigned& digit) {
    digit = static_cast<unsigned char>(p[0]) - unsigned{'0'};
    return digit <= 9 && scan::EndsToken(p[1]);
}

// At most one space, then a token of one digit; sets digit to its value 0..9.
inline bool ReadShortNumber(const char* buffer, std::size_t& at, std::size_t filled,
                            unsigned& digit) {
    if (filled < at + 3) {
        return false;
    }
    const char* token = buffer + at;
    token += *token == ' ' ? 1 : 0;
    if (!IsOneDigitToken(token, digit)) {
        return false;
    }
    at = static_cast<std::size_t>(token - buffer) + 1;
    return true;
}

// A line end right here: LF, or CR LF.
inline bool SkipShortLine(const char* buffer, std::size_t& at, std::size_t filled) {
    if (filled >= at + 1 && buffer[at] == '\n') {
        at += 1;
        return true;
    }
    if (filled >= at + 2 && buffer[at] == '\r' && buffer[at + 1] == '\n') {
        at += 2;
        return true;
    }
    return false;
}

// Discards everything up to and including the next LF, or to the end of the data.
void SkipLine(TextInput& input);

// Raises the input's pending failure as an EInOutError (in_out_error.h) and
// clears it; does nothing when no failure is pending.
void CheckInput(TextInput& input);

// The value of a whole token by the number syntax: an optional sign, then a
// decimal magnitude within the signed 32-bit range, or a hexadecimal one
// (prefix $, x, X, 0x or 0X, at most 8 significant digits) taken as a
// two's-complement pattern. Nothing when the token is not a number.
[[nodiscard]] std::optional<std::int32_t> ParseNumber(std::string_view token);

}  // namespace digit
