#include "text_input.h"

#include <cstring>

#include "in_out_error.h"

namespace digit {

namespace {

constexpr char EndOfDataByte = 26;  // Ctrl-Z

bool IsBlank(char byte) {
    return static_cast<unsigned char>(byte) <= 32;
}

// The high bit of each byte of the result is set where that byte of the word
// is not a blank: a byte b below 128 has its high bit set in (b + 95) exactly
// when b > 32, and no sum carries into the next byte; a byte from 128 on has
// its high bit set already.
constexpr std::uint64_t NonBlankBits(std::uint64_t word) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t Add95 = 0x5F5F5F5F5F5F5F5FULL;
    return ((word & Low7) + Add95) | word;
}

// The first byte from `from` on that is not a blank, or `to`. Tests 64 bytes
// at a time, so that a file of blanks is skipped at memory speed.
const char* SkipBlanks(const char* from, const char* to) {
    constexpr std::uint64_t High = 0x8080808080808080ULL;
    constexpr std::size_t Block = 64;
    while (static_cast<std::size_t>(to - from) >= Block) {
        std::array<std::uint64_t, Block / 8> words{};
        std::memcpy(words.data(), from, Block);
        std::uint64_t any = 0;
        for (const std::uint64_t word : words) {
            any |= NonBlankBits(word);
        }
        if ((any & High) != 0) {
            break;
        }
        from += Block;
    }
    while (from < to && IsBlank(*from)) {
        ++from;
    }
    return from;
}

std::ptrdiff_t ReadFromSystem(void* context, char* buffer, std::size_t size, int& failure) {
    return sys::ReadSome(*static_cast<const sys::FileHandle*>(context), buffer, size, failure);
}

// Makes sure an unread byte is in the buffer, reading more when all has been
// read. Gives false at the end of the data. A failed read, like a Ctrl-Z,
// ends the data for good, so no later read can loop on it.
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
            SetPendingFailure(failure);
        }
        input.ended = true;
        return false;
    }
    input.filled = static_cast<std::size_t>(count);
    const void* stop = std::memchr(input.buffer.data(), EndOfDataByte, input.filled);
    if (stop != nullptr) {
        input.filled =
            static_cast<std::size_t>(static_cast<const char*>(stop) - input.buffer.data());
        input.ended = true;
    }
    return input.filled > 0;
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

ByteSource SystemByteSource(const sys::FileHandle& handle) {
    // The read function never writes through the context.
    return {ReadFromSystem, const_cast<sys::FileHandle*>(&handle)};  // NOLINT
}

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

std::int32_t ReadNumber(TextInput& input) {
    for (;;) {
        if (!Refill(input)) {
            return 0;
        }
        const char* start = input.buffer.data();
        input.position = static_cast<std::size_t>(
            SkipBlanks(start + input.position, start + input.filled) - start);
        if (input.position < input.filled) {
            break;
        }
    }
    std::array<char, MaxTokenLength> token{};
    std::size_t length = 0;
    while (length < MaxTokenLength && Refill(input) && !IsBlank(input.buffer[input.position])) {
        token[length++] = input.buffer[input.position++];
    }
    const std::optional<std::int32_t> value = ParseNumber({token.data(), length});
    if (!value) {
        SetPendingFailure(InOutCode::InvalidNumericInput);
        return 0;
    }
    return *value;
}

void SkipLine(TextInput& input) {
    while (Refill(input)) {
        const char* start = input.buffer.data() + input.position;
        const std::size_t available = input.filled - input.position;
        const void* lineFeed = std::memchr(start, '\n', available);
        if (lineFeed != nullptr) {
            input.position +=
                static_cast<std::size_t>(static_cast<const char*>(lineFeed) - start) + 1;
            return;
        }
        input.position = input.filled;
    }
}

}  // namespace digit
