// SPDX-License-Identifier: MIT
// Failures of the text input, and how any error is described to the user.
//
// Reading never raises by itself: a failed read, or a token that is not a
// number, only records a pending failure code in the text input it happened
// in. CheckInput (text_input.h) turns that code into an EInOutError, so the
// caller decides where an error may surface (the console, for one, reads the
// rest of a bad answer's line first).
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace digit {

// Failure codes with a message of their own; the numbers are the Windows
// system error numbers of their conditions, which every platform maps onto.
namespace InOutCode {
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;  // a folder of the path is missing
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;  // also: the path names a folder
inline constexpr int SharingViolation = 32;
inline constexpr int LockViolation = 33;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;
}  // namespace InOutCode

// "File not found" for 2 and so on; "I/O error <code>" for a code without a
// message of its own.
std::string InOutMessage(int code);

inline constexpr const char* InOutKindName = "EInOutError";

class EInOutError : public std::runtime_error {
  public:
    explicit EInOutError(int code) : std::runtime_error(InOutMessage(code)), code_(code) {}
    int Code() const { return code_; }

  private:
    int code_;
};

// The kind name and message under which an error is shown to the user.
struct ErrorDescription {
    std::string kindName;
    std::string message;
};

// Describes an error of any kind: "EInOutError" with its message for input
// failures, a kind name of this program's own for everything else.
ErrorDescription DescribeError(const std::exception_ptr& error);

}  // namespace digit
