// SPDX-License-Identifier: MIT
#include "in_out_error.h"

#include <new>

namespace digit {

// Words failure codes as messages, and sorts an exception of any type into the kind name and
// message shown to the user. An EInOutError gets its text from InOutMessage when it is
// constructed, so DescribeError only copies it out.
std::string InOutMessage(int code) {
    switch (code) {
        case InOutCode::FileNotFound:
            return "File not found";
        case InOutCode::InvalidFilename:
            return "Invalid filename";
        case InOutCode::TooManyOpenFiles:
            return "Too many open files";
        case InOutCode::AccessDenied:
            return "File access denied";
        case InOutCode::ReadBeyondEnd:
            return "Read beyond end of file";
        case InOutCode::DiskFull:
            return "Disk full";
        case InOutCode::InvalidNumericInput:
            return "Invalid numeric input";
        default:
            return "I/O error " + std::to_string(code);
    }
}

ErrorDescription DescribeError(const std::exception_ptr& error) {
    // Rethrowing lets the catch clauses sort by type, so error must not be null. EInOutError and
    // bad_alloc derive from std::exception and have to be caught before it.
    try {
        std::rethrow_exception(error);
    } catch (const EInOutError& e) {
        return {InOutKindName, e.what()};
    } catch (const std::bad_alloc&) {
        return {"EOutOfMemory", "Out of memory"};
    } catch (const std::exception& e) {
        return {"Exception", e.what()};
    } catch (...) {
        return {"Exception", "Unknown error"};
    }
}

}  // namespace digit
