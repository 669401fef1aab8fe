// SPDX-License-Identifier: MIT
// The system layer on Windows, on the Win32 API alone: no C runtime stream
// stands between the program and its files or standard handles, so no text
// mode adds or drops a CR, and the failure codes are GetLastError's own.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "console_text_win32.h"
#include "system_errors_win32.h"
#include "system_io.h"
#include "utf16_win32.h"

namespace digit::sys {

namespace {

// The most bytes one ReadFile or WriteFile is asked for: its count is a DWORD.
constexpr std::size_t LargestTransfer = std::size_t{1} << 30;

// A FileHandle holds the system's handle as an integer. A handle is a
// value that the system gives out and takes back, never memory that the
// program reads, so the cast from an integer takes nothing from the
// optimizer.
HANDLE ToHandle(FileHandle handle) {
    return reinterpret_cast<HANDLE>(handle);  // NOLINT(performance-no-int-to-ptr)
}

FileHandle FromHandle(HANDLE handle) {
    return reinterpret_cast<FileHandle>(handle);
}

int LastFailure() {
    return MapWindowsError(GetLastError());
}

// UTF-8 to UTF-16. False, with GetLastError set, when text is not UTF-8.
bool ToWide(const std::string& text, std::wstring& wide) {
    wide.clear();
    if (text.empty()) {
        return true;
    }
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length == 0) {
        return false;
    }
    wide.resize(static_cast<std::size_t>(length));
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(),
                               length) != 0;
}

bool StartsWith(const std::wstring& text, const wchar_t* start) {
    return text.rfind(start, 0) == 0;
}

// A path of MAX_PATH characters or more opens only in the extended form:
// "\\?\" before the full path, which the system then takes as it stands, so
// it is made full (and its '/' made '\') first.
std::wstring ForOpening(const std::wstring& path) {
    if (path.size() < MAX_PATH) {
        return path;
    }
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return path;  // CreateFileW reports what is wrong with it
    }
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) {
        return path;
    }
    full.resize(length);
    if (StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) {
        return full;
    }
    if (StartsWith(full, L"\\\\")) {
        return L"\\\\?\\UNC\\" + full.substr(2);
    }
    return L"\\\\?\\" + full;
}

}  // namespace

int OpenForSharedReading(const std::string& path, OpenFile& file) {
    std::wstring widePath;
    if (!ToWide(path, widePath)) {
        return LastFailure();
    }
    // Sharing with readers only: the system itself refuses the open with
    // ERROR_SHARING_VIOLATION while another program writes the file or holds
    // it without sharing, and keeps writers out while we read. A folder is
    // refused with ERROR_ACCESS_DENIED, a missing folder with
    // ERROR_PATH_NOT_FOUND.
    auto* const opened = CreateFileW(ForOpening(widePath).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return LastFailure();
    }
    // A puzzle is a file or a pipe: a device such as NUL or CON, or anything
    // else the system cannot name the kind of, is refused as a folder is.
    const DWORD kind = GetFileType(opened);
    if (kind != FILE_TYPE_DISK && kind != FILE_TYPE_PIPE) {
        CloseHandle(opened);
        return MapWindowsError(ERROR_ACCESS_DENIED);
    }
    // No stamp to check at the close: the sharing mode keeps writers out.
    file.handle = FromHandle(opened);
    file.stamp = FileStamp{};
    return 0;
}

std::ptrdiff_t ReadSome(FileHandle handle, char* buffer, std::size_t size, int& failure) {
    DWORD count = 0;
    const auto wanted = static_cast<DWORD>(std::min(size, LargestTransfer));
    if (ReadFile(ToHandle(handle), buffer, wanted, &count, nullptr)) {
        return static_cast<std::ptrdiff_t>(count);
    }
    const DWORD error = GetLastError();
    // A pipe whose writer has closed it has ended, like a file at its end.
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
        return 0;
    }
    // ERROR_LOCK_VIOLATION (33) when another program has locked the range.
    failure = MapWindowsError(error);
    return -1;
}

int Close(const OpenFile& file) {
    return CloseHandle(ToHandle(file.handle)) ? 0 : LastFailure();
}

FileHandle StandardInput() {
    return FromHandle(GetStdHandle(STD_INPUT_HANDLE));
}

namespace {

// Writes the whole of the bytes to the standard handle output: through the
// console's wide output where it is a console, else as they are.
bool WriteAllTo(HANDLE output, const char* bytes, std::size_t size, bool* readerGone) {
    if (readerGone != nullptr) {
        *readerGone = false;
    }
    DWORD mode = 0;
    if (GetConsoleMode(output, &mode)) {  // a console, not NUL, a file or a pipe
        return WriteConsoleText(output, std::string_view(bytes, size));
    }
    while (size > 0) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min(size, LargestTransfer));
        // ERROR_NO_DATA for a closed pipe, ERROR_DISK_FULL, ERROR_INVALID_HANDLE
        // for a closed or missing stream.
        if (!WriteFile(output, bytes, piece, &written, nullptr) || written == 0) {
            if (readerGone != nullptr) {
                const DWORD cause = GetLastError();
                *readerGone = cause == ERROR_NO_DATA || cause == ERROR_BROKEN_PIPE;
            }
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

}  // namespace

bool WriteStandardOutput(const char* bytes, std::size_t size, bool* readerGone) {
    return WriteAllTo(GetStdHandle(STD_OUTPUT_HANDLE), bytes, size, readerGone);
}

bool WriteStandardError(const char* bytes, std::size_t size) {
    return WriteAllTo(GetStdHandle(STD_ERROR_HANDLE), bytes, size, nullptr);
}

void EndProgram(int status) {
    ExitProcess(static_cast<UINT>(status));
}

bool StandardOutputIsConsole() {
    return GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_CHAR;
}

bool StandardErrorIsConsole() {
    return GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_CHAR;
}

void PrepareStandardStreams() {
    // A write to a closed pipe already fails here (ERROR_NO_DATA) without
    // ending the program. Opening a path on a drive without its medium would
    // stop on a system dialog; fail with the error's code instead.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS);
}

std::vector<std::string> CommandLineArguments(int argc, const char* const* argv) {
    // argv holds the arguments in the ANSI code page, which cannot spell every
    // path; the UTF-16 command line can.
    // shell32 is loaded here, not imported: a program that never asks for
    // its arguments (the window) starts without it and all it imports.
    using Split = wchar_t**(WINAPI*)(const wchar_t* line, int* count);
    wchar_t system[MAX_PATH] = {};
    const UINT folder = GetSystemDirectoryW(system, MAX_PATH);
    const HMODULE shell32 =
        folder == 0 || folder >= MAX_PATH
            ? nullptr
            : LoadLibraryW((std::wstring(system, folder) + L"\\shell32.dll").c_str());
    const auto split = shell32 == nullptr ? nullptr
                                          : reinterpret_cast<Split>(reinterpret_cast<void*>(
                                                GetProcAddress(shell32, "CommandLineToArgvW")));
    int count = 0;
    wchar_t** const wide = split == nullptr ? nullptr : split(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return argc <= 1 ? std::vector<std::string>{}
                         : std::vector<std::string>(argv + 1, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8(wide[i]));
    }
    LocalFree(static_cast<HLOCAL>(wide));
    return arguments;
}

}  // namespace digit::sys
