// SPDX-License-Identifier: MIT
#include "messages.h"

#include <cstdio>

#include "system_io.h"

namespace digitgen {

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
    WriteOut(text, status);
    return status;
}

}  // namespace digitgen
