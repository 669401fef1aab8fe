// SPDX-License-Identifier: MIT
#include "messages.h"

#include <cstdio>

#include "system_io.h"

namespace digitgen {

// Commands send results through WriteOut and complaints through Error, which the other reporters
// here also use, so they share one prefix and one stream.
void Error(const std::string& message) {
    std::fprintf(stderr, "digitgen: %s\n", message.c_str());
}

int UsageError(const std::string& message) {
    Error(message);
    std::fputs("Try 'digitgen --help' for more information.\n", stderr);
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
    // The result can be ignored because nothing is written afterwards; the status says enough.
    WriteOut(text, status);
    return status;
}

void ProblemList::Add(const std::string& message) {
    // Counts first, so problems past the limit are still known to Count and Finish.
    if (++count_ <= Limit) {
        Error(message);
    }
}

void ProblemList::Finish() const {
    if (count_ > Limit) {
        // After 53 problems this is 3.
        const std::int64_t rest = count_ - Limit;
        Error(std::to_string(rest) + (rest == 1 ? " more problem" : " more problems") +
              " not listed");
    }
}

}  // namespace digitgen
