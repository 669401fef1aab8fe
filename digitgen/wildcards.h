// SPDX-License-Identifier: MIT
// File operands with wildcards, expanded as a Unix shell would where the
// program must do it itself (on Windows, see system_folders.h): an operand
// whose last part holds * or ? becomes the names that match it, sorted,
// each with the operand's folder part as typed. An operand that names a
// file as it stands, or that matches nothing, is kept as typed; reading it
// then says that no file matches.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace digitgen {

// The folder searches the expansion makes: the system's, or a test's.
struct FolderSearch {
    std::function<bool(const std::string& path)> exists;
    // As digit::sys::FindNames.
    std::function<bool(const std::string& folder, const std::string& pattern,
                       std::vector<std::string>& names, std::string& why)>
        find;
};

FolderSearch SystemFolderSearch();

// Whether the last part of path (after its last '\', '/' or drive's ':')
// holds * or ?.
bool HasWildcard(std::string_view path);

// Whether name matches pattern: * any characters, ? one character (one
// UTF-8 sequence); letters compared without regard to ASCII case, as
// Windows compares names.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

// The operands with each wildcard expanded; "-" and the rest as they are.
std::vector<std::string> ExpandWildcards(const std::vector<std::string>& operands,
                                         const FolderSearch& search);

// Whether operand is a wildcard that matched nothing: it has one, and
// nothing stands at it.
bool IsUnmatchedWildcard(const std::string& operand, const FolderSearch& search);

}  // namespace digitgen
