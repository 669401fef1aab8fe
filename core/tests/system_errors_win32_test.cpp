// SPDX-License-Identifier: MIT
#include "system_errors_win32.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "in_out_error.h"

namespace digit::sys {
namespace {

TEST(MapWindowsError, EachSystemErrorToItsCode) {
    struct Case {
        std::uint32_t error;
        int code;
        const char* message;
    };
    for (const Case c : {
             Case{2, InOutCode::FileNotFound, "File not found"},       // ERROR_FILE_NOT_FOUND
             Case{3, InOutCode::InvalidFilename, "Invalid filename"},  // ERROR_PATH_NOT_FOUND
             Case{4, InOutCode::TooManyOpenFiles, "Too many open files"},
             Case{5, InOutCode::AccessDenied, "File access denied"},  // also a folder
             Case{32, InOutCode::SharingViolation, "I/O error 32"},
             Case{33, InOutCode::LockViolation, "I/O error 33"},  // a read that a lock refuses
             Case{23, 23, "I/O error 23"},                        // ERROR_CRC
             Case{1117, 1117, "I/O error 1117"},                  // ERROR_IO_DEVICE
             // Numbers the program uses for messages of its own, and values
             // that are not system error codes, get the application bit.
             Case{100, ApplicationErrorBit | 100, "I/O error 536871012"},
             Case{101, ApplicationErrorBit | 101, "I/O error 536871013"},
             Case{106, ApplicationErrorBit | 106, "I/O error 536871018"},
             Case{0, ApplicationErrorBit, "I/O error 536870912"},
             Case{0x80070005, ApplicationErrorBit | 5, "I/O error 536870917"},
         }) {
        const int code = MapWindowsError(c.error);
        EXPECT_EQ(code, c.code) << c.error;
        EXPECT_EQ(InOutMessage(code), c.message) << c.error;
    }
}

}  // namespace
}  // namespace digit::sys
