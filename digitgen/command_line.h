// SPDX-License-Identifier: MIT
// The options of one command: "--name value", "--name=value" or a flag,
// "-h"/"--help" anywhere, "--" before operands that start with a dash, and
// "-" as an operand (standard input). Where the program must expand the
// operands' wildcards itself (on Windows), Parse does it (see wildcards.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace digitgen {

class CommandLine {
  public:
    // Takes the options among the arguments, leaving the operands in their
    // order. withValue are the options that take a value, flags those that
    // take none. Gives a usage message for an unknown option, a flag given a
    // value, or a missing value.
    [[nodiscard]] std::optional<std::string> Parse(const std::vector<std::string>& arguments,
                                                   const std::vector<std::string>& withValue,
                                                   const std::vector<std::string>& flags);

    bool Help() const { return help_; }
    bool Has(const std::string& name) const { return Value(name).has_value(); }
    // The last value given for the option; "" for a flag that was given.
    std::optional<std::string> Value(const std::string& name) const;
    const std::vector<std::string>& Operands() const { return operands_; }

  private:
    std::vector<std::pair<std::string, std::string>> values_;
    std::vector<std::string> operands_;
    bool help_ = false;
};

// A whole decimal number within 0..max: digits only, no sign or blank.
[[nodiscard]] std::optional<std::uint64_t> ParseNumber(const std::string& text, std::uint64_t max);

}  // namespace digitgen
