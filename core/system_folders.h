// SPDX-License-Identifier: MIT
// Folder searches, for the programs that take file operands. A Unix shell
// expands "lesson/*.txt" before the program starts; the Windows command
// interpreter passes "lesson\*.txt" on as typed, and each program expands it
// itself with the system's own directory search.
#pragma once

#include <string>
#include <vector>

namespace digit::sys {

// Whether file operands reach the program with their wildcards as typed,
// so that it must expand them: on Windows.
bool ProgramExpandsWildcards();

// Whether anything (a file, a folder, a device) stands at path.
bool PathExists(const std::string& path);

// The names of the entries of folder that the system's directory search
// finds for pattern, a name in which * stands for any characters and ? for
// one, compared as the system compares names (on Windows without regard to
// case). folder is as typed, with its separator at the end ("lesson\",
// "C:"), or "" for the current folder. "." and ".." are left out; the order
// is the system's. A folder that does not exist, or in which nothing
// matches, gives no names; false, with why set, when folder cannot be read.
[[nodiscard]] bool FindNames(const std::string& folder, const std::string& pattern,
                             std::vector<std::string>& names, std::string& why);

}  // namespace digit::sys
