// SPDX-License-Identifier: MIT
// The files digitgen writes. Every file it makes goes through WriteWholeFile,
// which writes it whole or not at all (see system_output.h): a full disk, a
// failure or a signal leaves the earlier file as it was, and a symbolic link,
// the file standard input reads, or anything but a regular file is never
// written through or replaced. A replaced file keeps its permissions; one of
// several names (hard links) is replaced only with --force, which says that
// the link is broken. Temporary files that an earlier digitgen left behind,
// when it was killed, are removed from the folder written into.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "system_output.h"

namespace digitgen {

// A path given as UTF-8 (as the command line hands it over on every
// platform), and back.
std::filesystem::path PathOf(const std::string& utf8);
std::string Utf8Of(const std::filesystem::path& path);

using digit::sys::Replacing;

// Writes bytes as the whole content of the file at path: made, or a regular
// file replaced as replacing allows. On failure gives false and the reason in
// error; the path keeps what it held. Says so when a hard link was broken.
[[nodiscard]] bool WriteWholeFile(const std::string& path, std::string_view bytes,
                                  Replacing replacing, std::string& error);

// Removes the temporary files that a digitgen killed outright left in the
// folder where path is to be written.
void RemoveAbandonedTemporariesBeside(const std::string& path);

// Says that the file replaced at path had other names, which keep it.
void ReportBrokenLink(const std::string& path);

// Whether a file may be written at path, as replacing allows; reports why
// not. Lets a command refuse its output before the work that would fill it.
[[nodiscard]] bool OutputNameUsable(const std::string& path, Replacing replacing);

// Numbered files in a folder, STEM-01.txt, STEM-02.txt, ... (more digits
// when the total needs them), written in their order: the folder is made
// when missing, and no name that exists is taken unless force was given,
// and then only a regular file's. A batch that stops, on a failure or a
// signal, says how many of its files were written.
class NumberedFiles {
  public:
    NumberedFiles(std::string folder, std::string stem, std::size_t total, bool force);

    // Makes the folder and checks the names before anything is written;
    // reports a problem and gives false.
    [[nodiscard]] bool Prepare() const;

    // Writes file number (1..total); reports a failure, with how many of
    // the files were written before it, and gives false.
    [[nodiscard]] bool Write(std::size_t number, std::string_view text) const;

  private:
    std::filesystem::path PathOfNumber(std::size_t number) const;
    [[nodiscard]] bool PrepareNames() const;
    std::string WrittenNote(std::size_t written) const;

    std::string folder_;
    std::string stem_;
    std::size_t total_;
    Replacing replacing_;
};

}  // namespace digitgen
