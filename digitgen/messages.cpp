// SPDX-License-Identifier: MIT
#include "messages.h"

#include <string_view>

#include "system_io.h"

namespace digitgen {

// Sends messages to standard error and results to standard output, and turns failures into exit
// statuses. WriteOut is the one place that tells a reader who has left from a real write error,
// and ProblemList counts problems while limiting how many Error prints.
void Error(const std::string& message) {
    // One write a line: a console shows it in the characters it names.
    const std::string line = "digitgen: " + message + "\n";
    // A message that standard error does not take has nowhere else to go.
    static_cast<void>(digit::sys::WriteStandardError(line.data(), line.size()));
}

std::string PrintableName(std::string_view name) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(name.size());
    for (const char c : name) {
        // char may be signed; without the cast the bytes of UTF-8 text from 128 up would be
        // negative and fail the test below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte != 127) {
            text += c;
        } else if (c == '\t') {
            text += "\\t";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else {
            text += "\\x";
            // The upper four bits, then the lower four: byte 27 is written as \x1B.
            text += Hex[byte >> 4];
            text += Hex[byte & 0xF];
        }
    }
    return text;
}

int UsageError(const std::string& message) {
    Error(message);
    const std::string_view hint = "Try 'digitgen --help' for more information.\n";
    static_cast<void>(digit::sys::WriteStandardError(hint.data(), hint.size()));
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
    static_cast<void>(WriteOut(text, status));  // a failure is in status
    return status;
}

void ProblemList::Add(const std::string& message) {
    // Counts past the limit too, since Finish needs the total: after 53 problems, 50 are listed
    // and Finish reports 3 more.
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
