// SPDX-License-Identifier: MIT
#include "output_files.h"

#include <algorithm>
#include <system_error>

#include "messages.h"
#include "system_output.h"

namespace digitgen {

namespace fs = std::filesystem;

// Converts names between UTF-8 and filesystem paths, and writes output files singly or as a
// numbered batch. A batch goes through Prepare first, which makes the folder and tests the names,
// and then through Write with numbers counting up from 1. Both build names in PathOfNumber, so the
// name tested is the name written. WriteWholeFile hands its failure back as text, while
// OutputNameUsable, Prepare and Write report through Error and return false.
fs::path PathOf(const std::string& utf8) {
    return {std::u8string(utf8.begin(), utf8.end())};
}

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, bool replace,
                    std::string& error) {
    digit::sys::PendingFile file;
    // The chain stops at the first step that fails, so FinishFile runs only after WriteToFile has
    // succeeded.
    return digit::sys::BeginFile(path, replace, file, error) &&
           digit::sys::WriteToFile(file, bytes.data(), bytes.size(), error) &&
           digit::sys::FinishFile(file, replace, error);
}

bool OutputNameUsable(const std::string& path, bool replace) {
    digit::sys::PathKind kind = digit::sys::PathKind::Missing;
    std::string why;
    if (!digit::sys::ExaminePath(path, kind, why)) {
        Error(path + ": " + why);
        return false;
    }
    if (!digit::sys::RefusesName(kind, replace, why)) {
        return true;
    }
    // The --force hint is added for a regular file alone; a refusal of another kind gives just its
    // reason.
    const bool forceWouldDo = kind == digit::sys::PathKind::RegularFile;
    Error(path + ": " + why + (forceWouldDo ? "; --force replaces it" : ""));
    return false;
}

NumberedFiles::NumberedFiles(std::string folder, std::string stem, std::size_t total, bool replace)
    : folder_(std::move(folder)), stem_(std::move(stem)), total_(total), replace_(replace) {}

fs::path NumberedFiles::PathOfNumber(std::size_t number) const {
    std::string digits = std::to_string(number);
    // At least two digits, more when the total has more: number 7 becomes 07 of 12 and 007 of 120.
    const std::size_t width = std::max<std::size_t>(2, std::to_string(total_).size());
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return PathOf(folder_) / PathOf(stem_ + "-" + digits + ".txt");
}

bool NumberedFiles::Prepare() const {
    std::error_code error;
    fs::create_directories(PathOf(folder_), error);
    // The error code is tested, not the result, because create_directories also returns false for
    // a folder that already exists.
    if (error) {
        Error(folder_ + ": " + error.message());
        return false;
    }
    if (!fs::is_directory(PathOf(folder_), error)) {
        Error(folder_ + ": Not a directory");
        return false;
    }
    // Every name is checked before anything is written, so that a batch does
    // not stop half way for a name it could have refused at once.
    for (std::size_t number = 1; number <= total_; ++number) {
        if (!OutputNameUsable(Utf8Of(PathOfNumber(number)), replace_)) {
            return false;
        }
    }
    return true;
}

bool NumberedFiles::Write(std::size_t number, std::string_view text) const {
    const std::string path = Utf8Of(PathOfNumber(number));
    std::string error;
    if (!WriteWholeFile(path, text, replace_, error)) {
        Error(path + ": cannot write the file: " + error);
        // The count relies on calls in order from 1: a failure at number 4 of 10 reports 3 of 10.
        if (number > 1) {  // a batch stopped part way: what is there is whole
            Error(std::to_string(number - 1) + " of " + std::to_string(total_) +
                  " files written to " + folder_ + ", each whole");
        }
        return false;
    }
    return true;
}

}  // namespace digitgen
