// SPDX-License-Identifier: MIT
#include "in_out_error.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace digit {
namespace {

// Checks the message for an I/O error code, then how an exception becomes a kind name and a
// message. Code 2 gives the same text by both ways.
TEST(InOutMessage, KnownCodesByTextOthersByNumber) {
    struct Case {
        int code;
        const char* message;
    };
    for (const Case c :
         {Case{2, "File not found"}, Case{3, "Invalid filename"}, Case{4, "Too many open files"},
          Case{5, "File access denied"}, Case{100, "Read beyond end of file"},
          Case{101, "Disk full"}, Case{106, "Invalid numeric input"}, Case{32, "I/O error 32"},
          Case{33, "I/O error 33"}, Case{1005, "I/O error 1005"}}) {
        EXPECT_EQ(InOutMessage(c.code), c.message) << c.code;
    }
}

TEST(DescribeError, KindNameAndMessage) {
    // The error is wrapped with its own type, so exceptions and a plain int take the same path
    // without a throw here.
    const auto describe = [](auto error) { return DescribeError(std::make_exception_ptr(error)); };
    const ErrorDescription inOut = describe(EInOutError(2));
    EXPECT_EQ(inOut.kindName, "EInOutError");
    EXPECT_EQ(inOut.message, "File not found");
    EXPECT_EQ(describe(std::bad_alloc()).kindName, "EOutOfMemory");
    const ErrorDescription other = describe(std::logic_error("broken"));
    EXPECT_EQ(other.kindName, "Exception");
    EXPECT_EQ(other.message, "broken");
    // An int carries no message text, so only the fallback kind name is checked.
    EXPECT_EQ(describe(42).kindName, "Exception");
}

}  // namespace
}  // namespace digit
