// SPDX-License-Identifier: MIT
// A file written in pieces as they are made, yet whole or not at all: the
// pieces gather in a buffer that goes to the temporary file of
// system_output.h when full, and the file takes its name only at Finish.
// A document of any size is then never held in memory.
#pragma once

#include <string>
#include <string_view>

#include "system_output.h"

namespace digitgen {

class StreamedFile {
  public:
    StreamedFile() = default;
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;
    ~StreamedFile();  // discards a file that was not finished

    // Starts the file that is to take path, replacing what stands there as
    // replacing allows; temporaries that a killed digitgen left in its folder
    // go first. False with the reason in Why().
    [[nodiscard]] bool Begin(const std::string& path, digit::sys::Replacing replacing);

    // Appends the bytes. False, the file discarded, when they cannot be written.
    [[nodiscard]] bool Write(std::string_view bytes);

    // Writes what is left, flushes the file and gives it its name; says so
    // when a hard link to the file it replaced was broken.
    [[nodiscard]] bool Finish();

    const std::string& Why() const { return why_; }

  private:
    [[nodiscard]] bool Flush();

    digit::sys::PendingFile file_;
    bool open_ = false;
    digit::sys::Replacing replacing_ = digit::sys::Replacing::Nothing;
    std::string buffer_;
    std::string why_;
};

}  // namespace digitgen
