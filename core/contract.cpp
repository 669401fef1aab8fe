// SPDX-License-Identifier: MIT
#include "contract.h"

#include <cstdio>
#include <cstdlib>

namespace digit {

void AssertionFailed(const char* condition, const char* file, int line) noexcept {
    // stdio rather than the core's output layer: the program is about to
    // end, and a broken promise may have left anything else half done.
    std::fprintf(stderr, "assertion failed: %s (%s:%d)\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace digit
