// SPDX-License-Identifier: MIT
// The option parser of the commands, and the numbers it reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"

namespace digitgen {
namespace {

// Tables of arguments and texts run through the option parser and the number reader, and each
// row's result is compared with the expected one. Both parser tests pass these two lists to Parse:
// a name here needs a value, a name in Flags takes none, and an option in neither is an error.
// Parse returns nothing on success and the problem's text otherwise.
const std::vector<std::string> WithValue = {"--out", "--count"};
const std::vector<std::string> Flags = {"--force"};

TEST(CommandLine, SeparatesOptionsFromOperandsInTheirOrder) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> operands;
        // No value means the option was not given; "--out=" gives an empty string instead, and the
        // two must stay distinct.
        std::optional<std::string> out;
        bool force;
        bool help;
    } cases[] = {
        {{}, {}, std::nullopt, false, false},
        {{"a.txt", "--out", "d", "b.txt"}, {"a.txt", "b.txt"}, "d", false, false},
        {{"--out=d", "--force"}, {}, "d", true, false},
        {{"--out=", "x"}, {"x"}, "", false, false},
        {{"--out", "first", "--out", "last"}, {}, "last", false, false},  // the last one counts
        {{"-", "a.txt"}, {"-", "a.txt"}, std::nullopt, false, false},     // standard input
        {{"--", "--force", "-h"}, {"--force", "-h"}, std::nullopt, false, false},
        {{"x", "-h"}, {"x"}, std::nullopt, false, true},
        {{"--help", "--out", "--force"},
         {},
         "--force",
         false,
         true},  // a value may look like an option
    };
    for (const auto& c : cases) {
        // A new parser for each row keeps operands and options of earlier rows out of this one.
        CommandLine line;
        const std::optional<std::string> problem = line.Parse(c.arguments, WithValue, Flags);
        // The message is built only on failure, so problem is dereferenced only when it holds a
        // text.
        ASSERT_FALSE(problem) << *problem;
        EXPECT_EQ(line.Operands(), c.operands);
        EXPECT_EQ(line.Value("--out"), c.out);
        EXPECT_EQ(line.Has("--force"), c.force);
        EXPECT_EQ(line.Help(), c.help);
        // A known option that no row passes must read as absent.
        EXPECT_FALSE(line.Has("--count"));
    }
}

TEST(CommandLine, SaysWhatIsWrong) {
    const struct {
        std::vector<std::string> arguments;
        const char* problem;
    } cases[] = {
        {{"--out"}, "option '--out' needs a value"},
        {{"a.txt", "--count"}, "option '--count' needs a value"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=1"}, "unknown option '--bogus=1'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--forc"}, "unknown option '--forc'"},  // no abbreviations
        {{"--force=yes"}, "option '--force' takes no value"},
    };
    for (const auto& c : cases) {
        CommandLine line;
        // The whole text must match: "--bogus=1" is quoted with its value, but "--force=yes" is
        // reported as '--force'.
        EXPECT_EQ(line.Parse(c.arguments, WithValue, Flags), std::optional<std::string>(c.problem));
    }
}

TEST(ParseNumber, TakesWholeNumbersUpToTheLimit) {
    const struct {
        const char* text;
        // The limit is inclusive: with 10, "10" is read and "11" refused. At UINT64_MAX, one more
        // must be refused, not wrap round to 0.
        std::uint64_t max;
        std::optional<std::uint64_t> value;
    } cases[] = {
        {"0", 10, 0},
        {"10", 10, 10},
        {"11", 10, std::nullopt},
        {"007", 10, 7},
        {"7", 5, std::nullopt},  // a single digit above the limit
        {"100000", 100000, 100000},
        {"100001", 100000, std::nullopt},
        {"18446744073709551615", UINT64_MAX, UINT64_MAX},
        {"18446744073709551616", UINT64_MAX, std::nullopt},
        {"99999999999999999999", UINT64_MAX, std::nullopt},
        {"", 10, std::nullopt},
        {"-1", 10, std::nullopt},
        {"+1", 10, std::nullopt},
        {" 1", 10, std::nullopt},
        {"1x", 10, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text, c.max), c.value) << c.text;
    }
}

}  // namespace
}  // namespace digitgen
