// SPDX-License-Identifier: MIT
// Whole files on Windows: CreateFileW(CREATE_NEW) beside the name, WriteFile,
// FlushFileBuffers, CloseHandle, then MoveFileExW, which replaces the name in
// one step and only when asked to.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string_view>

#include "stop_note.h"
#include "system_output.h"
#include "utf16_win32.h"

namespace digit::sys {

namespace {

std::string Reason(DWORD error) {
    // The system allocates the message and stores its address here, hence the cast of &text below.
    // LocalFree must wait until the message is copied; it accepts the null left by a failed
    // lookup.
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
        reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason =
        length > 0 ? std::string(text, length) : "system error " + std::to_string(error);
    LocalFree(text);
    // System messages end in a full stop and a line break: "Access is denied.\r\n" becomes "Access
    // is denied", fit to stand within a line.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == '.' || reason.back() == ' ')) {
        reason.pop_back();
    }
    return reason;
}

// ---- Removal at Ctrl+C or the console's closing ------------------------------
// The console's control handler runs on a thread of its own; it removes the
// one temporary file that is open, if any.

struct ConsoleCleanup {
    wchar_t path[MAX_PATH * 4] = {};
    HANDLE handle = INVALID_HANDLE_VALUE;
    std::atomic<bool> armed{false};
    StopNote note;
};

ConsoleCleanup& Cleanup() {
    // The one piece of process-wide state here: the control handler can reach
    // nothing else.
    static ConsoleCleanup cleanup;
    return cleanup;
}

BOOL WINAPI RemoveTemporary(DWORD /*event*/) {
    ConsoleCleanup& cleanup = Cleanup();
    if (cleanup.armed.exchange(false)) {
        CloseHandle(cleanup.handle);
        DeleteFileW(cleanup.path);
    }
    const char* note = nullptr;
    std::size_t noteSize = 0;
    if (cleanup.note.Take(false, note, noteSize)) {
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), note, static_cast<DWORD>(noteSize), &written,
                  nullptr);
    }
    return FALSE;  // the program ends as it would have
}

void InstallCleanup() {
    static const bool installed = SetConsoleCtrlHandler(RemoveTemporary, TRUE) != 0;
    (void)installed;
}

void Arm(const std::wstring& path, HANDLE handle) {
    InstallCleanup();
    ConsoleCleanup& cleanup = Cleanup();
    if (path.size() < std::size(cleanup.path)) {
        path.copy(cleanup.path, path.size());
        cleanup.path[path.size()] = L'\0';
        cleanup.handle = handle;
        cleanup.armed.store(true);
    }
}

// Gives whether the control handler had not taken the file yet.
bool Disarm() {
    return Cleanup().armed.exchange(false);
}

// The file being written has its name: a signal says so from now on.
void NoteFileRenamed() {
    Cleanup().note.MarkRenamed();
}

std::string ThisHostTag() {
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    return HostTag(GetComputerNameA(name, &size) ? std::string(name, size) : std::string());
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A short name of a fixed form in the folder of path.
std::string TemporaryName(const std::string& path, const std::string& hostTag, unsigned attempt) {
    return FolderOf(path) + TemporaryFileName(hostTag, GetCurrentProcessId(), attempt);
}

// The system's handle of a file being written, which the platform-neutral
// PendingFile keeps as an integer. A handle is a value that the system
// gives out and takes back, never memory that the program reads, so the
// cast from an integer takes nothing from the optimizer.
HANDLE HandleOf(const PendingFile& file) {
    return reinterpret_cast<HANDLE>(file.handle);  // NOLINT(performance-no-int-to-ptr)
}

// The identity of an open file: its volume and its index there.
bool SameFile(HANDLE first, HANDLE second) {
    BY_HANDLE_FILE_INFORMATION one = {};
    BY_HANDLE_FILE_INFORMATION other = {};
    return GetFileInformationByHandle(first, &one) && GetFileInformationByHandle(second, &other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
           one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

// What a regular file is: one of several names, the one that standard input
// reads, or neither.
PathKind KindOfFile(const std::string& path) {
    auto* const file =
        CreateFileW(Utf16(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return PathKind::RegularFile;
    }
    PathKind kind = PathKind::RegularFile;
    BY_HANDLE_FILE_INFORMATION info = {};
    if (SameFile(file, GetStdHandle(STD_INPUT_HANDLE))) {
        kind = PathKind::StandardInput;
    } else if (GetFileInformationByHandle(file, &info) && info.nNumberOfLinks > 1) {
        kind = PathKind::LinkedFile;
    }
    CloseHandle(file);
    return kind;
}

}  // namespace

bool ExaminePath(const std::string& path, PathKind& kind, std::string& why) {
    const DWORD attributes = GetFileAttributesW(Utf16(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) {
            kind = PathKind::Missing;
            return true;
        }
        why = Reason(error);
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        kind = PathKind::SymbolicLink;
    } else if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
        kind = PathKind::Other;
    } else {
        kind = KindOfFile(path);
    }
    return true;
}

bool BeginFile(const std::string& finalPath, Replacing replacing, PendingFile& file,
               std::string& why) {
    PathKind kind = PathKind::Missing;
    if (!ExaminePath(finalPath, kind, why) || RefusesName(kind, replacing, why)) {
        return false;
    }
    const std::string hostTag = ThisHostTag();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = TemporaryName(finalPath, hostTag, attempt);
        const std::wstring wide = Utf16(temporary);
        auto* const handle = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            Arm(wide, handle);
            file = {reinterpret_cast<std::intptr_t>(handle), temporary, finalPath};
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            why = Reason(error);
            return false;
        }
    }
    why = Reason(ERROR_FILE_EXISTS);
    return false;
}

bool WriteToFile(PendingFile& file, const char* bytes, std::size_t size, std::string& why) {
    auto* const handle = HandleOf(file);
    while (size > 0) {
        const DWORD chunk = size > (1U << 30) ? (1U << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(handle, bytes, chunk, &written, nullptr)) {
            why = Reason(GetLastError());
            DiscardFile(file);
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

bool FinishFile(PendingFile& file, Replacing replacing, std::string& why) {
    const bool replace = replacing != Replacing::Nothing;
    auto* const handle = HandleOf(file);
    DWORD error = FlushFileBuffers(handle) ? 0 : GetLastError();
    if (!Disarm()) {
        file.handle = -1;  // the control handler closed it and is ending the program
        return false;
    }
    file.handle = -1;
    if (!CloseHandle(handle) && error == 0) {
        error = GetLastError();
    }
    if (error == 0) {
        PathKind kind = PathKind::Missing;
        if (!ExaminePath(file.finalPath, kind, why) || RefusesName(kind, replacing, why)) {
            DiscardFile(file);
            return false;
        }
        file.brokeLink = kind == PathKind::LinkedFile;
        const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
        if (!MoveFileExW(Utf16(file.temporaryPath).c_str(), Utf16(file.finalPath).c_str(), flags)) {
            error = GetLastError();
        }
    }
    if (error != 0) {
        why = Reason(error);
        DiscardFile(file);
        return false;
    }
    NoteFileRenamed();
    file.temporaryPath.clear();
    return true;
}

void RemoveAbandonedTemporaries(const std::string& folder) {
    const std::string prefix =
        folder.empty() || folder.ends_with('/') || folder.ends_with('\\') ? folder : folder + "/";
    const std::string hostTag = ThisHostTag();
    WIN32_FIND_DATAW found = {};
    auto* const search = FindFirstFileW(Utf16(prefix + ".digit-*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::wstring wideName = found.cFileName;
        const bool ascii = std::all_of(wideName.begin(), wideName.end(),
                                       [](wchar_t c) { return c > 0 && c < 128; });
        const std::string name(wideName.begin(), wideName.end());
        unsigned long process = 0;
        if (!ascii ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) !=
                0 ||
            !IsTemporaryOfHost(name, hostTag, process) || process == GetCurrentProcessId()) {
            continue;
        }
        // A process that runs, or that the program may not look at, keeps its file.
        auto* const running =
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
        DWORD exitCode = 0;
        const bool gone = running == nullptr
                              ? GetLastError() == ERROR_INVALID_PARAMETER
                              : GetExitCodeProcess(running, &exitCode) && exitCode != STILL_ACTIVE;
        if (running != nullptr) {
            CloseHandle(running);
        }
        if (gone) {
            DeleteFileW(Utf16(prefix + name).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

void SetStopNote(const std::string& text, const std::string& onceWritten) {
    InstallCleanup();
    Cleanup().note.Set(text, onceWritten);
}

void DiscardFile(PendingFile& file) {
    const bool mine = Disarm();
    if (file.handle != -1) {
        if (mine) {
            CloseHandle(HandleOf(file));
        }
        file.handle = -1;
    }
    if (!file.temporaryPath.empty()) {
        DeleteFileW(Utf16(file.temporaryPath).c_str());
        file.temporaryPath.clear();
    }
}

}  // namespace digit::sys
