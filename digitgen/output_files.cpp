// SPDX-License-Identifier: MIT
#include "output_files.h"

#include <algorithm>
#include <system_error>

#include "messages.h"
#include "system_output.h"

namespace digitgen {

namespace fs = std::filesystem;

// Writes output files whole or not at all, singly or as a numbered batch, with paths kept as UTF-8
// strings. Each file goes through a pending file that is begun, filled and finished. A
// NumberedFiles needs Prepare to succeed first, which makes the folder, checks all the names and
// clears old temporaries; then Write is called with 1, 2, 3 and so on up to the total. Along the
// way it keeps the stop note up to date, so that an interrupted program can say how many files are
// there.
fs::path PathOf(const std::string& utf8) {
    // Going through u8string makes the path read the bytes as UTF-8 on every platform; a plain
    // std::string would be read in the system's narrow encoding on Windows.
    return {std::u8string(utf8.begin(), utf8.end())};
}

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

namespace {

// Writes one file into a folder whose abandoned temporaries are gone.
bool WriteOneFile(const std::string& path, std::string_view bytes, Replacing replacing,
                  std::string& error) {
    digit::sys::PendingFile file;
    // The steps run in this order and stop at the first that fails, which leaves its reason in
    // error.
    if (!digit::sys::BeginFile(path, replacing, file, error) ||
        !digit::sys::WriteToFile(file, bytes.data(), bytes.size(), error) ||
        !digit::sys::FinishFile(file, replacing, error)) {
        return false;
    }
    if (file.brokeLink) {
        ReportBrokenLink(path);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    return Utf8Of(PathOf(path).parent_path());
}

}  // namespace

void RemoveAbandonedTemporariesBeside(const std::string& path) {
    digit::sys::RemoveAbandonedTemporaries(FolderOf(path));
}

void ReportBrokenLink(const std::string& path) {
    Error(PrintableName(path) +
          ": replaced, and its hard link broken: the file's other names keep the earlier "
          "content");
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, Replacing replacing,
                    std::string& error) {
    // WriteOneFile does not clean up by itself, so a single file does it here, while a batch does
    // it once in Prepare.
    RemoveAbandonedTemporariesBeside(path);
    return WriteOneFile(path, bytes, replacing, error);
}

bool OutputNameUsable(const std::string& path, Replacing replacing) {
    digit::sys::PathKind kind = digit::sys::PathKind::Missing;
    std::string why;
    if (!digit::sys::ExaminePath(path, kind, why)) {
        Error(PrintableName(path) + ": " + why);
        return false;
    }
    if (!digit::sys::RefusesName(kind, replacing, why)) {
        return true;
    }
    // --force is suggested only where an ordinary file is in the way; for other kinds, such as a
    // folder, the message ends with the reason alone.
    const bool forceWouldDo =
        kind == digit::sys::PathKind::RegularFile || kind == digit::sys::PathKind::LinkedFile;
    const bool breaksLink = kind == digit::sys::PathKind::LinkedFile;
    Error(PrintableName(path) + ": " + why +
          (forceWouldDo
               ? breaksLink ? "; --force replaces it and breaks the link" : "; --force replaces it"
               : ""));
    return false;
}

NumberedFiles::NumberedFiles(std::string folder, std::string stem, std::size_t total, bool force)
    : folder_(std::move(folder)),
      stem_(std::move(stem)),
      total_(total),
      replacing_(force ? Replacing::AnyFile : Replacing::Nothing) {}

std::string NumberedFiles::WrittenNote(std::size_t written) const {
    return std::to_string(written) + " of " + std::to_string(total_) + " files written to " +
           PrintableName(folder_) + ", each whole";
}

fs::path NumberedFiles::PathOfNumber(std::size_t number) const {
    std::string digits = std::to_string(number);
    // At least two digits, and more when the total needs them, so that the names sort in number
    // order: file 7 of 20 ends in -07.txt, file 7 of 250 in -007.txt.
    const std::size_t width = std::max<std::size_t>(2, std::to_string(total_).size());
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return PathOf(folder_) / PathOf(stem_ + "-" + digits + ".txt");
}

bool NumberedFiles::Prepare() const {
    // From here on a signal that ends the program says what was written.
    const std::string none = "digitgen: " + WrittenNote(0) + "\n";
    digit::sys::SetStopNote(none, none);
    if (!PrepareNames()) {
        // Nothing will be written after a refusal, so the note is taken back before the command
        // ends with its own message.
        digit::sys::SetStopNote("", "");
        return false;
    }
    digit::sys::RemoveAbandonedTemporaries(folder_);
    return true;
}

bool NumberedFiles::PrepareNames() const {
    std::error_code error;
    fs::create_directories(PathOf(folder_), error);
    // create_directories returns false for a folder that already exists, so the error code is
    // tested and not the result.
    if (error) {
        Error(PrintableName(folder_) + ": " + error.message());
        return false;
    }
    if (!fs::is_directory(PathOf(folder_), error)) {
        Error(PrintableName(folder_) + ": Not a directory");
        return false;
    }
    // Every name is checked before anything is written, so that a batch does
    // not stop half way for a name it could have refused at once.
    for (std::size_t number = 1; number <= total_; ++number) {
        if (!OutputNameUsable(Utf8Of(PathOfNumber(number)), replacing_)) {
            return false;
        }
    }
    return true;
}

bool NumberedFiles::Write(std::size_t number, std::string_view text) const {
    const std::string path = Utf8Of(PathOfNumber(number));
    std::string error;
    // Set before the write starts, with one count that leaves this file out and one that includes
    // it, so a stop at either side of its completion can be reported correctly.
    digit::sys::SetStopNote("digitgen: " + WrittenNote(number - 1) + "\n",
                            "digitgen: " + WrittenNote(number) + "\n");
    if (!WriteOneFile(path, text, replacing_, error)) {
        digit::sys::SetStopNote("", "");
        Error(PrintableName(path) + ": cannot write the file: " + error);
        // When the first file fails there is nothing written to report.
        if (number > 1) {  // a batch stopped part way: what is there is whole
            Error(WrittenNote(number - 1));
        }
        return false;
    }
    if (number == total_) {
        digit::sys::SetStopNote("", "");  // the batch is whole
    }
    return true;
}

}  // namespace digitgen
