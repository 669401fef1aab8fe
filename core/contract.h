// SPDX-License-Identifier: MIT
// Checks of the preconditions that a caller promises and the callee does
// not test on its own (a move already allowed, a row and column 1..9).
//
// DIGIT_ASSERT(condition) aborts the program with the condition's text and
// its place when the condition is false. It is on where DIGIT_ASSERTIONS
// is 1 (the development, sanitizer and fuzz builds); elsewhere the
// condition is not even evaluated, so a check may cost what it must.
#pragma once

namespace digit {

// Writes "assertion failed: CONDITION (FILE:LINE)" to standard error and
// aborts. Never returns.
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line) noexcept;

}  // namespace digit

#if defined(DIGIT_ASSERTIONS) && DIGIT_ASSERTIONS
#define DIGIT_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::digit::AssertionFailed(#condition, __FILE__, __LINE__))
#else
#define DIGIT_ASSERT(condition) static_cast<void>(sizeof(condition))
#endif
