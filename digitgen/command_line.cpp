// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <algorithm>

#include "system_folders.h"
#include "wildcards.h"

namespace digitgen {

namespace {

// Sorts a command's arguments into operands, option values and a help flag, and reads bounded
// decimal numbers from text. Parse appends to the object's lists as it goes and stops at the first
// problem, so what it stored before then stays. Value and Has look options up in those stored
// pairs afterwards.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& arguments,
                                              const std::vector<std::string>& withValue,
                                              const std::vector<std::string>& flags) {
    bool operandsOnly = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        if (operandsOnly || argument == "-" || !argument.starts_with("-")) {
            operands_.push_back(argument);
            continue;
        }
        if (argument == "--") {
            operandsOnly = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            help_ = true;
            continue;
        }
        // Without '=' the position is npos and substr gives the whole argument as the name. Only
        // the first '=' splits: "--out=a=b" has the value "a=b".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (Contains(withValue, name)) {
            if (equals != std::string::npos) {
                values_.emplace_back(name, argument.substr(equals + 1));
            } else if (k + 1 < arguments.size()) {
                // The next argument is taken whatever it looks like: "--out --force" stores
                // "--force" as the value. Advancing k keeps the loop from reading it again as an
                // option.
                values_.emplace_back(name, arguments[++k]);
            } else {
                return "option '" + name + "' needs a value";
            }
        } else if (Contains(flags, name)) {
            if (equals != std::string::npos) {
                return "option '" + name + "' takes no value";
            }
            values_.emplace_back(name, "");
        } else {
            return "unknown option '" + argument + "'";
        }
    }
    // What a Unix shell has done already: "lesson\\*.txt" into its files.
    if (digit::sys::ProgramExpandsWildcards()) {
        operands_ = ExpandWildcards(operands_, SystemFolderSearch());
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::Value(const std::string& name) const {
    std::optional<std::string> found;
    for (const auto& [key, value] : values_) {
        if (key == name) {
            found = value;
        }
    }
    return found;
}

std::optional<std::uint64_t> ParseNumber(const std::string& text, std::uint64_t max) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digitValue = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so the value can neither pass max nor wrap. With max 25 and
        // value 2, a 5 passes since (25 - 5) / 10 is 2, and a 6 fails since (25 - 6) / 10 is 1.
        if (digitValue > max || value > (max - digitValue) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digitValue;
    }
    return value;
}

}  // namespace digitgen
