// SPDX-License-Identifier: MIT
// Folder searches on Windows: FindFirstFileExW, the directory search that
// cmd's own commands use, over UTF-16 names.
#include <windows.h>

#include "system_folders.h"
#include "utf16_win32.h"

namespace digit::sys {

namespace {

// Lists the directory entries that match a wildcard pattern, converting names to UTF-16 for the
// system and back to UTF-8 for the caller. FindNames tells an empty result from a failure: a
// missing folder or no match is a success without names, while other errors come back as false
// with the text that Reason makes of the error code.
std::string Reason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length > 0 ? Utf8(text) : "error " + std::to_string(error);
    // FormatMessageW allocated the text, so it is freed here; after a failure it is still null,
    // which LocalFree accepts.
    LocalFree(text);
    // System messages end in a full stop and line break: "Access is denied.\r\n" becomes "Access
    // is denied".
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == '.' || reason.back() == ' ')) {
        reason.pop_back();
    }
    return reason;
}

}  // namespace

bool ProgramExpandsWildcards() {
    return true;
}

bool PathExists(const std::string& path) {
    return GetFileAttributesW(Utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FindNames(const std::string& folder, const std::string& pattern,
               std::vector<std::string>& names, std::string& why) {
    names.clear();
    WIN32_FIND_DATAW found{};
    // The long names alone: the short 8.3 ones are not needed.
    auto* const search = FindFirstFileExW(Utf16(folder + pattern).c_str(), FindExInfoBasic, &found,
                                          FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return true;
        }
        why = Reason(error);
        return false;
    }
    // The opening call has already filled found with the first match, so it is used before the
    // next is fetched.
    do {
        const std::string name = Utf8(found.cFileName);
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}

}  // namespace digit::sys
