// SPDX-License-Identifier: MIT
// How digitgen speaks: results on standard output, messages on standard
// error, each message one line that starts with "digitgen: ".
#pragma once

#include <string>
#include <string_view>

namespace digitgen {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;  // a file could not be read or written
inline constexpr int ExitUsage = 2;    // the command line is wrong

// "digitgen: MESSAGE" on standard error.
void Error(const std::string& message);

// The message and where to find help; gives ExitUsage.
int UsageError(const std::string& message);

// Writes to standard output. A failure (such as a pipe closed by its reader)
// is reported, and the caller stops instead of making what nobody reads.
bool WriteOut(std::string_view text);

}  // namespace digitgen
