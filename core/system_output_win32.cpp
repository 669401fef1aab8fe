// SPDX-License-Identifier: MIT
// Whole files on Windows: CreateFileW(CREATE_NEW) beside the name, WriteFile,
// FlushFileBuffers, CloseHandle, then MoveFileExW, which replaces the name in
// one step and only when asked to.
#include <windows.h>

#include <atomic>
#include <string_view>

#include "system_output.h"

namespace digit::sys {

namespace {

// Measures first, then fills: the call with a null buffer gives the length. As the size is passed
// in, that length counts no terminating zero. Bytes that are not UTF-8 become U+FFFD, since no
// flag asks for a failure.
std::wstring Wide(const std::string& text) {
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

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
    // Guards the two fields above: they are filled before it turns true, and the handler reads
    // them only after taking it.
    std::atomic<bool> armed{false};
};

ConsoleCleanup& Cleanup() {
    // The one piece of process-wide state here: the control handler can reach
    // nothing else.
    static ConsoleCleanup cleanup;
    return cleanup;
}

BOOL WINAPI RemoveTemporary(DWORD /*event*/) {
    ConsoleCleanup& cleanup = Cleanup();
    // The exchange hands the file to one side only, this thread or the caller of Disarm, so the
    // handle is not closed twice.
    if (cleanup.armed.exchange(false)) {
        // Closed first: the file was opened without sharing, so it cannot be deleted while this
        // handle is open.
        CloseHandle(cleanup.handle);
        DeleteFileW(cleanup.path);
    }
    return FALSE;  // the program ends as it would have
}

void Arm(const std::wstring& path, HANDLE handle) {
    // A static initialiser runs once, so the handler is registered once however many files are
    // armed.
    static const bool installed = SetConsoleCtrlHandler(RemoveTemporary, TRUE) != 0;
    (void)installed;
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

// For "out\a.txt", process 1234 and attempt 0 this gives "out\.a.txt.1234-0.tmp". Staying in the
// same folder lets the last step be a plain rename.
std::string TemporaryName(const std::string& path, unsigned attempt) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." +
           std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) + ".tmp";
}

}  // namespace

bool ExaminePath(const std::string& path, PathKind& kind, std::string& why) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        // Only a missing last name counts as Missing; a missing folder on the way is a different
        // error and fails here.
        if (error == ERROR_FILE_NOT_FOUND) {
            kind = PathKind::Missing;
            return true;
        }
        why = Reason(error);
        return false;
    }
    // Tested before the folder attribute, because a link to a folder carries both. Other reparse
    // points, such as junctions, count as links too.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        kind = PathKind::SymbolicLink;
    } else if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
        kind = PathKind::Other;
    } else {
        kind = PathKind::RegularFile;
    }
    return true;
}

bool BeginFile(const std::string& finalPath, bool replace, PendingFile& file, std::string& why) {
    PathKind kind = PathKind::Missing;
    if (!ExaminePath(finalPath, kind, why) || RefusesName(kind, replace, why)) {
        return false;
    }
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = TemporaryName(finalPath, attempt);
        const std::wstring wide = Wide(temporary);
        // CREATE_NEW fails on an existing file instead of opening it, so a leftover with the same
        // name is left alone and the next number is tried.
        const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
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
    const auto handle = reinterpret_cast<HANDLE>(file.handle);
    while (size > 0) {
        // WriteFile counts in a DWORD, so larger data goes in pieces of at most 1 GiB: 2.5 GiB
        // takes at least three calls.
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

bool FinishFile(PendingFile& file, bool replace, std::string& why) {
    const auto handle = reinterpret_cast<HANDLE>(file.handle);
    // Flushed before the rename, so the name never stands for data still in memory. A failure is
    // only noted here, as the handle must still be closed.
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
        // Checked again because the name may have changed hands since BeginFile.
        if (!ExaminePath(file.finalPath, kind, why) || RefusesName(kind, replace, why)) {
            DiscardFile(file);
            return false;
        }
        // Without the replace flag the move itself fails on a taken name, which covers the moment
        // between the check above and the move.
        const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
        if (!MoveFileExW(Wide(file.temporaryPath).c_str(), Wide(file.finalPath).c_str(), flags)) {
            error = GetLastError();
        }
    }
    if (error != 0) {
        why = Reason(error);
        // The handle is already -1, so this only deletes the temporary file.
        DiscardFile(file);
        return false;
    }
    file.temporaryPath.clear();
    return true;
}

void DiscardFile(PendingFile& file) {
    const bool mine = Disarm();
    if (file.handle != -1) {
        // If the handler took the file, it closes the handle as well; the value could by now
        // belong to something else.
        if (mine) {
            CloseHandle(reinterpret_cast<HANDLE>(file.handle));
        }
        file.handle = -1;
    }
    if (!file.temporaryPath.empty()) {
        DeleteFileW(Wide(file.temporaryPath).c_str());
        file.temporaryPath.clear();
    }
}

}  // namespace digit::sys
