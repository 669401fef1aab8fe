// SPDX-License-Identifier: MIT
#include "output_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "messages.h"

namespace digitgen {

namespace fs = std::filesystem;

fs::path PathOf(const std::string& utf8) {
    return {std::u8string(utf8.begin(), utf8.end())};
}

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    errno = 0;
    std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        const int cause = errno;
        error = "cannot write the file" +
                (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string());
        return false;
    }
    return true;
}

NumberedFiles::NumberedFiles(std::string folder, std::string stem, std::size_t total, bool replace)
    : folder_(std::move(folder)), stem_(std::move(stem)), total_(total), replace_(replace) {}

fs::path NumberedFiles::PathOfNumber(std::size_t number) const {
    std::string digits = std::to_string(number);
    const std::size_t width = std::max<std::size_t>(2, std::to_string(total_).size());
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return PathOf(folder_) / PathOf(stem_ + "-" + digits + ".txt");
}

bool NumberedFiles::Prepare() const {
    std::error_code error;
    fs::create_directories(PathOf(folder_), error);
    if (error) {
        Error(folder_ + ": " + error.message());
        return false;
    }
    if (!fs::is_directory(PathOf(folder_), error)) {
        Error(folder_ + ": Not a directory");
        return false;
    }
    if (replace_) {
        return true;
    }
    for (std::size_t number = 1; number <= total_; ++number) {
        const fs::path path = PathOfNumber(number);
        if (fs::exists(path, error)) {
            Error(Utf8Of(path) + ": File exists; --force replaces it");
            return false;
        }
    }
    return true;
}

bool NumberedFiles::Write(std::size_t number, std::string_view text) const {
    const std::string path = Utf8Of(PathOfNumber(number));
    std::string error;
    if (!WriteWholeFile(path, text, error)) {
        Error(path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace digitgen
