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

bool WriteOut(std::string_view text) {
    if (digit::sys::WriteStandardOutput(text.data(), text.size())) {
        return true;
    }
    Error("standard output: cannot write");
    return false;
}

}  // namespace digitgen
