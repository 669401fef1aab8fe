// SPDX-License-Identifier: MIT
#include "puzzle_model.h"

#include <cstdlib>
#include <string>

#include "in_out_error.h"

namespace digit::fuzz {

namespace {

// ModelReadNumber leaves this code pending for a token that is no number, and it ends up in the
// expected report.
constexpr int InvalidNumber = 106;

bool IsBlankByte(char byte) {
    // Without the cast, bytes from 0x80 on would be negative where char is signed, and would pass
    // for blanks.
    const auto value = static_cast<unsigned char>(byte);
    return value <= 32 && value != 26;
}

bool AllOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// The caller has checked the digits and capped their number at 8 hexadecimal or 10 decimal ones,
// so the value cannot overflow. No digits give 0, which is how a token of zeros gets its value.
std::uint64_t ValueOf(std::string_view digits, std::uint64_t base) {
    const std::string_view all = "0123456789abcdef";
    std::uint64_t value = 0;
    for (const char c : digits) {
        const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
        value = value * base + all.find(lower);
    }
    return value;
}

// The byte at the position, or false at the end; the first look past the end
// meets the failure, if there is one.
bool Peek(ModelInput& input, char& byte) {
    if (input.position < input.data.size()) {
        byte = input.data[input.position];
        return true;
    }
    // The end is met once only, so a later look cannot put the read failure back over another
    // pending code.
    if (!input.ended) {
        input.ended = true;
        if (input.failureAtEnd != 0) {
            input.pending = input.failureAtEnd;
        }
    }
    return false;
}

}  // namespace

// An optional sign, then an optional $, x or 0x for hexadecimal, then digits to the end of the
// token: "-$10" is -16, while "+" and "$" alone are refused.
std::optional<std::int32_t> ModelNumber(std::string_view token) {
    bool negative = false;
    if (!token.empty() && (token[0] == '-' || token[0] == '+')) {
        negative = token[0] == '-';
        token = token.substr(1);
    }
    bool hex = false;
    if (!token.empty() && (token[0] == '$' || token[0] == 'x' || token[0] == 'X')) {
        hex = true;
        token = token.substr(1);
    } else if (token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        hex = true;
        token = token.substr(2);
    }
    if (token.empty() || !AllOf(token, hex ? "0123456789abcdefABCDEF" : "0123456789")) {
        return std::nullopt;
    }
    // Leading zeros must not count towards the length limits: eleven zeros and a 7 still read as
    // 7.
    const std::size_t first = token.find_first_not_of('0');
    const std::string_view significant =
        first == std::string_view::npos ? std::string_view{} : token.substr(first);
    if (hex) {
        if (significant.size() > 8) {
            return std::nullopt;
        }
        // Hexadecimal digits are a 32-bit pattern, not a magnitude: $FFFFFFFF reads as -1, and
        // -$FFFFFFFF as 1. Negating zero gives 2^32, which the mask below brings back to 0.
        std::uint64_t pattern = ValueOf(significant, 16);
        if (negative) {
            pattern = (std::uint64_t{1} << 32) - pattern;
        }
        pattern &= 0xFFFFFFFFU;
        return pattern >= 0x80000000U
                   ? static_cast<std::int32_t>(static_cast<std::int64_t>(pattern) -
                                               (std::int64_t{1} << 32))
                   : static_cast<std::int32_t>(pattern);
    }
    if (significant.size() > 10) {
        return std::nullopt;
    }
    const std::uint64_t magnitude = ValueOf(significant, 10);
    // The negative side reaches one further: -2147483648 is read, 2147483648 refused.
    const std::uint64_t limit = negative ? 2147483648U : 2147483647U;
    if (magnitude > limit) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

ModelInput ModelInputOf(std::string_view bytes, testing::FailAt fail, std::size_t failOffset,
                        int code) {
    std::size_t delivered = bytes.size();
    const bool readFails = fail == testing::FailAt::Read;
    if (readFails && failOffset < delivered) {
        delivered = failOffset;
    }
    // Searched only in the bytes delivered before the failure. With a failure at offset 100, a
    // 0x1A at 40 ends the input there and the failure is never met. A failure offset past the end
    // still fails, once all bytes are read.
    const std::size_t stop = bytes.substr(0, delivered).find('\x1A');
    if (stop != std::string_view::npos) {
        return {bytes.substr(0, stop)};
    }
    return {bytes.substr(0, delivered), readFails ? code : 0};
}

bool ModelNextToken(ModelInput& input, std::string& token) {
    token.clear();
    char byte = 0;
    while (Peek(input, byte) && IsBlankByte(byte)) {
        ++input.position;
    }
    if (input.position >= input.data.size()) {
        return false;
    }
    // A run of 40 nonblank bytes gives a token of 32 and then one of 8. The length is tested
    // before Peek, so a token that fills up at the last byte does not yet meet the end or its
    // failure.
    while (token.size() < 32 && Peek(input, byte) && !IsBlankByte(byte)) {
        token += byte;
        ++input.position;
    }
    return true;
}

std::int32_t ModelReadNumber(ModelInput& input) {
    std::string token;
    if (!ModelNextToken(input, token)) {
        // The end of the input is no error by itself: the 0 becomes an empty cell. As 0 is also
        // returned on a failure, the caller has to look at pending.
        return 0;
    }
    const std::optional<std::int32_t> value = ModelNumber(token);
    if (!value) {
        // Replaces a read failure met while looking for the token's end, so a bad token cut short
        // by one is reported as a bad number.
        input.pending = InvalidNumber;
        return 0;
    }
    return *value;
}

void ModelSkipLine(ModelInput& input) {
    char byte = 0;
    while (Peek(input, byte)) {
        ++input.position;
        if (byte == '\n') {
            return;
        }
    }
}

// A file of just "1 2" loads without a report: two digits, then 79 empty cells.
ModelLoad ModelLoadPuzzle(std::string_view bytes, testing::FailAt fail, std::size_t failOffset,
                          int code) {
    ModelLoad load;
    if (fail == testing::FailAt::Open) {
        load.reports.push_back({FailureKind::OpenFailure, code});
        return load;
    }
    load.opened = true;
    ModelInput input = ModelInputOf(bytes, fail, failOffset, code);
    bool failed = false;
    for (int row = 0; row < 9 && !failed; ++row) {
        for (int column = 0; column < 9; ++column) {
            const std::int32_t number = ModelReadNumber(input);
            // Tested before the cell is stored, so cellsRead stays the index of the cell that
            // failed.
            if (input.pending != 0) {
                load.cellFailed = true;
                failed = true;
                break;
            }
            const bool digit = number >= 1 && number <= 9;
            load.cells[static_cast<std::size_t>(load.cellsRead++)] = digit ? number : -1;
            load.emptyCount += digit ? 0 : 1;
        }
        if (!failed) {
            ModelSkipLine(input);
            // A failure here falls between cells, so cellFailed is not set.
            failed = input.pending != 0;
        }
    }
    if (failed) {
        load.reports.push_back({FailureKind::FormatFailure, input.pending});
    }
    // A close failure comes on top of a bad number, which then gives two reports in this order.
    if (fail == testing::FailAt::Close) {
        load.reports.push_back({FailureKind::OpenFailure, code});
    }
    return load;
}

}  // namespace digit::fuzz

namespace digit::fuzz {

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

bool RequireLoadAsModelled(const ModelLoad& model, const FileAccess& files, GameState& game,
                           const std::string& path) {
    Board previous{};
    previous.fill(7);
    // A board full of sevens has no empty cell, so 42 is no count of it and shows whether the load
    // left the old number alone.
    game.ReplaceBoard(previous, 42);  // what a previous game left
    const Board before = game.board();
    bool gameActive = false;
    std::vector<SeenReport> reports;
    LoadPuzzle(
        path, game, gameActive,
        [&](FailureKind kind, const std::string& kindName, const std::string& message) {
            Require(kindName == "EInOutError");
            // The first report must find the game active and a second one inactive, so this check
            // has to come before push_back.
            Require(gameActive == reports.empty());  // cleared after each report
            reports.push_back({kind, message});
        },
        files);
    Require(reports.size() == model.reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        Require(reports[i].kind == model.reports[i].kind);
        Require(reports[i].message == InOutMessage(model.reports[i].code));
    }
    Require(gameActive == reports.empty());
    for (int i = 0; i < 81; ++i) {
        const auto cell = static_cast<std::size_t>(i);
        // If the fifth number fails, cells 0 to 3 must match the model, cell 4 may hold anything,
        // and cells 5 to 80 must still be 7.
        if (i < model.cellsRead) {
            Require(game.board()[cell] == model.cells[cell]);
        } else if (!(i == model.cellsRead && model.cellFailed)) {
            Require(game.board()[cell] == before[cell]);
        }
    }
    Require(game.emptyCount() == (model.opened ? model.emptyCount : 42));
    return reports.empty();
}

}  // namespace digit::fuzz
