// SPDX-License-Identifier: MIT
#include "messages.h"

#include <string_view>

#include "system_io.h"

namespace digitgen {

void Error(const std::string& message) {
    // One write a line: a console shows it in the characters it names.
    const std::string line = "digitgen: " + message + "\n";
    digit::sys::WriteStandardError(line.data(), line.size());
}

int UsageError(const std::string& message) {
    Error(message);
    const std::string_view hint = "Try 'digitgen --help' for more information.\n";
    digit::sys::WriteStandardError(hint.data(), hint.size());
    return ExitUsage;
}

bool WriteOut(std::string_view text, int& status) {
    bool readerGone = false;
    if (digit::sys::WriteStandardOutput(text.data(), text.size(), &readerGone)) {
        return true;
    }
    if (!readerGone) {
        Error("standard output: cannot write");
        status = ExitFailure;
    }
    return false;
}

int WriteAll(std::string_view text) {
    int status = ExitSuccess;
    WriteOut(text, status);
    return status;
}

void ProblemList::Add(const std::string& message) {
    if (++count_ <= Limit) {
        Error(message);
    }
}

void ProblemList::Finish() const {
    if (count_ > Limit) {
        const std::int64_t rest = count_ - Limit;
        Error(std::to_string(rest) + (rest == 1 ? " more problem" : " more problems") +
              " not listed");
    }
}

}  // namespace digitgen
