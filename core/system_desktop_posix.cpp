// SPDX-License-Identifier: MIT
// Fonts and the viewer on Linux: the fonts-wine files, and xdg-open
// started with posix_spawnp, its argument vector given whole.
#include <spawn.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "system_desktop.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace digit::sys {

bool ReadSystemFont(const std::string& family, bool bold, std::string& bytes, std::string& why) {
    std::string file;
    for (const char letter : family) {
        file += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    const std::string path = "/usr/share/wine/fonts/" + file + (bold ? "bd" : "") + ".ttf";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (in) {
        content << in.rdbuf();
    }
    if (!in || content.str().empty()) {
        why = "the font " + family + (bold ? " Bold" : "") + " (" + path +
              ", of the package fonts-wine) cannot be read";
        return false;
    }
    bytes = content.str();
    return true;
}

bool OpenInViewer(const std::string& path, std::string& why) {
    // An absolute path, so that a name starting with "-" is no option.
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error).string();
    if (error) {
        why = error.message();
        return false;
    }
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), const_cast<char*>(absolute.c_str()), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failure != 0) {
        why = "xdg-open cannot be started: " + std::string(std::strerror(failure));
        return false;
    }
    return true;
}

}  // namespace digit::sys
