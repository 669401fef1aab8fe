// SPDX-License-Identifier: MIT
// The files digitgen writes. Every file it makes goes through WriteWholeFile,
// which writes it whole or not at all (see system_output.h): a full disk, a
// failure or a signal leaves the earlier file as it was, and a symbolic link
// or anything but a regular file is never written through or replaced.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace digitgen {

// A path given as UTF-8 (as the command line hands it over on every
// platform), and back.
std::filesystem::path PathOf(const std::string& utf8);
std::string Utf8Of(const std::filesystem::path& path);

// Writes bytes as the whole content of the file at path: made, or when
// replace is true, a regular file replaced. On failure gives false and the
// reason in error; the path keeps what it held.
bool WriteWholeFile(const std::string& path, std::string_view bytes, bool replace,
                    std::string& error);

// Whether a file may be written at path (made, or when replace is true, a
// regular file replaced); reports why not. Lets a command refuse its output
// before the work that would fill it.
bool OutputNameUsable(const std::string& path, bool replace);

// Numbered files in a folder, STEM-01.txt, STEM-02.txt, ... (more digits
// when the total needs them), written in their order: the folder is made
// when missing, and no name that exists is taken unless replacing was asked
// for, and then only a regular file's.
class NumberedFiles {
  public:
    NumberedFiles(std::string folder, std::string stem, std::size_t total, bool replace);

    // Makes the folder and checks the names before anything is written;
    // reports a problem and gives false.
    bool Prepare() const;

    // Writes file number (1..total); reports a failure, with how many of
    // the files were written before it, and gives false.
    bool Write(std::size_t number, std::string_view text) const;

  private:
    std::filesystem::path PathOfNumber(std::size_t number) const;

    std::string folder_;
    std::string stem_;
    std::size_t total_;
    bool replace_;
};

}  // namespace digitgen
