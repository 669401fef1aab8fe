// SPDX-License-Identifier: MIT
// The files digitgen writes. Every file it makes goes through WriteWholeFile,
// so that how a file is written (and what a failure leaves behind) is decided
// in one place.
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

// Writes bytes as the whole content of the file at path, made or replaced.
// On failure gives false and the reason in error.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// Numbered files in a folder, STEM-01.txt, STEM-02.txt, ... (more digits
// when the total needs them): the folder is made when missing, and no file
// that exists is replaced unless replacing was asked for.
class NumberedFiles {
  public:
    NumberedFiles(std::string folder, std::string stem, std::size_t total, bool replace);

    // Makes the folder and checks the names before anything is written;
    // reports a problem and gives false.
    bool Prepare() const;

    // Writes file number (1..total); reports a failure and gives false.
    bool Write(std::size_t number, std::string_view text) const;

  private:
    std::filesystem::path PathOfNumber(std::size_t number) const;

    std::string folder_;
    std::string stem_;
    std::size_t total_;
    bool replace_;
};

}  // namespace digitgen
