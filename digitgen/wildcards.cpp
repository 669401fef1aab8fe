// SPDX-License-Identifier: MIT
#include "wildcards.h"

#include <algorithm>

#include "system_folders.h"

namespace digitgen {

namespace {

// Where the last part of path begins: after its last separator or drive.
std::size_t NameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of the UTF-8 sequence that starts with lead.
std::size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// By name as a user reads a listing: without regard to ASCII case, then
// byte for byte, so that the order never depends on the system's.
bool NameBefore(const std::string& a, const std::string& b) {
    const auto folded = [](char x, char y) {
        return static_cast<unsigned char>(Folded(x)) < static_cast<unsigned char>(Folded(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) {
        return true;
    }
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) {
        return false;
    }
    return a < b;
}

}  // namespace

FolderSearch SystemFolderSearch() {
    return FolderSearch{digit::sys::PathExists, digit::sys::FindNames};
}

bool HasWildcard(std::string_view path) {
    return path.find_first_of("*?", NameStart(path)) != std::string_view::npos;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    // The last * seen and where the name stood then: on a mismatch that *
    // takes one character (one sequence) more and the match goes on from
    // there. Retrying the last * alone is enough, since it can take whatever
    // an earlier one could; no recursion, and at most the product of the
    // two lengths in steps.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += SequenceLength(name[n]);
        } else if (p < pattern.size() && Folded(pattern[p]) == Folded(name[n])) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            starName += SequenceLength(name[starName]);
            n = starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size() && n == name.size();
}

std::vector<std::string> ExpandWildcards(const std::vector<std::string>& operands,
                                         const FolderSearch& search) {
    std::vector<std::string> expanded;
    for (const std::string& operand : operands) {
        if (operand == "-" || !HasWildcard(operand) || search.exists(operand)) {
            expanded.push_back(operand);
            continue;
        }
        const std::string folder = operand.substr(0, NameStart(operand));
        const std::string pattern = operand.substr(folder.size());
        std::vector<std::string> names;
        std::string why;
        if (!search.find(folder, pattern, names, why)) {
            names.clear();  // the read of the operand says what is wrong
        }
        // The system also matches the short 8.3 names ("*.txt" finds
        // "notes.txt1" by NOTES~1.TXT): only the names themselves count.
        std::erase_if(names,
                      [&](const std::string& name) { return !MatchesWildcard(pattern, name); });
        if (names.empty()) {
            expanded.push_back(operand);
            continue;
        }
        std::sort(names.begin(), names.end(), NameBefore);
        for (const std::string& name : names) {
            expanded.push_back(folder + name);
        }
    }
    return expanded;
}

bool IsUnmatchedWildcard(const std::string& operand, const FolderSearch& search) {
    return operand != "-" && HasWildcard(operand) && !search.exists(operand);
}

}  // namespace digitgen
