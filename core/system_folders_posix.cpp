// SPDX-License-Identifier: MIT
// Folder searches on POSIX systems, where the shell has expanded the
// operands; FindNames serves the tests and any caller that asks.
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "system_folders.h"

namespace digit::sys {

bool ProgramExpandsWildcards() {
    return false;
}

bool PathExists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool FindNames(const std::string& folder, const std::string& pattern,
               std::vector<std::string>& names, std::string& why) {
    names.clear();
    DIR* const entries = opendir(folder.empty() ? "." : folder.c_str());
    if (entries == nullptr) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return true;
        }
        why = std::strerror(errno);
        return false;
    }
    while (const dirent* entry = readdir(entries)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && fnmatch(pattern.c_str(), name.c_str(), 0) == 0) {
            names.push_back(name);
        }
    }
    closedir(entries);
    return true;
}

}  // namespace digit::sys
