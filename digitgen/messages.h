// SPDX-License-Identifier: MIT
// How digitgen speaks: results on standard output, messages on standard
// error, each message one line that starts with "digitgen: ".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace digitgen {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;  // a file could not be read or written
inline constexpr int ExitUsage = 2;    // the command line is wrong

// "digitgen: MESSAGE" on standard error.
void Error(const std::string& message);

// A name (of a file, say) as it is printed: its control characters (bytes 0
// to 31 and 127) written as \t, \n, \r or \xHH, so that a name can neither
// split a line of output nor move a terminal's cursor. Everything else,
// UTF-8 and backslashes included, stays as it is.
std::string PrintableName(std::string_view name);

// The message and where to find help; gives ExitUsage.
[[nodiscard]] int UsageError(const std::string& message);

// Writes to standard output; gives false when the command must stop, since
// nothing that follows can be written. A reader that has closed the pipe (as
// `digitgen grade ... | head -1` does once it has its line) has what it wanted:
// that is no error, and status is left as it was. Any other failure (a full
// disk, a closed stream) is reported and sets status to ExitFailure.
[[nodiscard]] bool WriteOut(std::string_view text, int& status);

// Writes the whole of a text, such as a help; gives the exit status.
[[nodiscard]] int WriteAll(std::string_view text);

// Problems of the input (wrong lines, say), each reported as an Error: at
// most Limit of them are listed, and then how many more there were, so that
// a file of millions of wrong lines does not bury the terminal.
class ProblemList {
  public:
    static constexpr std::int64_t Limit = 50;

    void Add(const std::string& message);
    std::int64_t Count() const { return count_; }
    // Reports how many were not listed, if any; call it once at the end.
    void Finish() const;

  private:
    std::int64_t count_ = 0;
};

}  // namespace digitgen
