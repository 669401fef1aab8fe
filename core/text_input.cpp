// SPDX-License-Identifier: MIT
#include "text_input.h"

#include <algorithm>

#include "in_out_error.h"
#include "text_scan.h"

namespace digit {

namespace {

using scan::EndOfDataByte;
using scan::IsBlank;

// Makes sure an unread byte is in the buffer, reading more when all has been
// read. Gives false at the end of the data. A failed read, like a Ctrl-Z,
// ends the data for good, so no later read can loop on it. A Ctrl-Z is
// found by the scans themselves, in the same pass that looks for the blanks
// or the line end.
bool Refill(TextInput& input) {
    if (input.position < input.filled) {
        return true;
    }
    if (input.ended) {
        return false;
    }
    int failure = 0;
    const std::ptrdiff_t count =
        input.source.read(input.source.context, input.buffer.data(), input.buffer.size(), failure);
    input.position = 0;
    input.filled = 0;
    if (count <= 0) {
        if (count < 0) {
            input.pendingFailure = failure;
        }
        input.ended = true;
        return false;
    }
    input.filled = static_cast<std::size_t>(count);
    return true;
}

// The data ends at the byte 26 at `at`: the scans stop at it, and nothing
// from it on is ever read.
void EndDataAt(TextInput& input, const char* at) {
    input.filled = static_cast<std::size_t>(at - input.buffer.data());
    input.position = input.filled;
    input.ended = true;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits, bool negative) {
    constexpr int MaxSignificantDigits = 8;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (const char c : digits) {
        const int value = HexDigitValue(c);
        if (value < 0) {
            return std::nullopt;
        }
        if ((significant > 0 || value != 0) && ++significant > MaxSignificantDigits) {
            return std::nullopt;
        }
        pattern = pattern * 16 + static_cast<std::uint32_t>(value);
    }
    if (negative) {
        pattern = 0U - pattern;
    }
    return static_cast<std::int32_t>(pattern);  // two's complement, as C++20 defines
}

std::optional<std::int32_t> ParseDecimal(std::string_view digits, bool negative) {
    constexpr std::int64_t Limit = std::int64_t{1} << 31;  // magnitude of INT32_MIN
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > Limit) {
            return std::nullopt;
        }
    }
    if (!negative && magnitude == Limit) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> ParseNumber(std::string_view token) {
    bool negative = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    bool hex = false;
    if (!token.empty() && (token.front() == '$' || token.front() == 'x' || token.front() == 'X')) {
        hex = true;
        token.remove_prefix(1);
    } else if (token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        hex = true;
        token.remove_prefix(2);
    }
    if (token.empty()) {
        return std::nullopt;  // a sign or a prefix with no digit after it
    }
    return hex ? ParseHex(token, negative) : ParseDecimal(token, negative);
}

void Restart(TextInput& input, ByteSource from) {
    input.source = from;
    input.position = 0;
    input.filled = 0;
    input.ended = false;
    input.pendingFailure = 0;
}

std::int32_t ReadNumber(TextInput& input) {
    const char* token = nullptr;
    for (;;) {
        if (!Refill(input)) {
            return 0;
        }
        const char* start = input.buffer.data();
        const char* end = start + input.filled;
        token = start + input.position;
        // Numbers are mostly one blank apart: test one byte before a scan.
        if (IsBlank(*token)) {
            ++token;
            if (token < end && IsBlank(*token)) {
                token = scan::SkipBlanks(token, end);
            }
        }
        if (token == end) {
            input.position = input.filled;
            continue;
        }
        if (*token == EndOfDataByte) {
            EndDataAt(input, token);
            return 0;
        }
        input.position = static_cast<std::size_t>(token - start);
        unsigned digit = 0;
        if (end - token >= 2 && IsOneDigitToken(token, digit)) {
            ++input.position;
            return static_cast<std::int32_t>(digit);
        }
        break;
    }
    // The token: up to MaxTokenLength bytes up to the next blank, which may
    // lie beyond the bytes now in the buffer.
    std::array<char, MaxTokenLength> bytes{};
    std::size_t length = 0;
    while (length < MaxTokenLength && Refill(input)) {
        const char* from = input.buffer.data() + input.position;
        const std::size_t available =
            std::min(input.filled - input.position, MaxTokenLength - length);
        std::size_t taken = 0;
        while (taken < available && !scan::EndsToken(from[taken])) {
            bytes[length++] = from[taken++];
        }
        input.position += taken;
        if (taken < available) {
            break;  // a blank, or a Ctrl-Z for the next read to find
        }
    }
    const std::optional<std::int32_t> value = ParseNumber({bytes.data(), length});
    if (!value) {
        input.pendingFailure = InOutCode::InvalidNumericInput;
        return 0;
    }
    return *value;
}

void SkipLine(TextInput& input) {
    while (Refill(input)) {
        const char* start = input.buffer.data();
        const char* end = start + input.filled;
        const char* stop = start + input.position;
        // A line end mostly follows at once (LF, or CR LF): test two bytes
        // before a scan.
        for (int test = 0; test < 2 && stop < end && *stop != '\n' && *stop != EndOfDataByte;
             ++test) {
            ++stop;
        }
        if (stop < end && *stop != '\n' && *stop != EndOfDataByte) {
            stop = scan::FindLineEnd(stop, end);
        }
        if (stop == end) {
            input.position = input.filled;
        } else if (*stop == EndOfDataByte) {
            EndDataAt(input, stop);
        } else {
            input.position = static_cast<std::size_t>(stop - start) + 1;
            return;
        }
    }
}

void CheckInput(TextInput& input) {
    if (input.pendingFailure == 0) {
        return;
    }
    const int code = input.pendingFailure;
    input.pendingFailure = 0;
    throw EInOutError(code);
}

}  // namespace digit
