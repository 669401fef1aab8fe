// SPDX-License-Identifier: MIT
// Whole files on POSIX systems: open(O_CREAT | O_EXCL) beside the name,
// write, fsync, close, then rename (renameat2 with RENAME_NOREPLACE where
// nothing may be replaced).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "system_output.h"

namespace digit::sys {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// ---- Removal on a signal ----------------------------------------------------
// The temporary file that a signal must not leave behind. A program writes
// one file at a time, so one slot holds it; the handler may only use what is
// safe in a signal handler, hence a fixed buffer and an atomic flag.

struct SignalCleanup {
    char path[PATH_MAX + 1] = {};
    std::atomic<bool> armed{false};
};

SignalCleanup& Cleanup() {
    // The one piece of process-wide state here: a signal handler can reach
    // nothing else.
    static SignalCleanup cleanup;
    return cleanup;
}

constexpr int CleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryAndEnd(int signal) {
    SignalCleanup& cleanup = Cleanup();
    if (cleanup.armed.exchange(false)) {
        ::unlink(cleanup.path);
    }
    // Ends the program as the signal would have, so that its parent sees it.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void InstallSignalCleanup() {
    static const bool installed = [] {
        for (const int signal : CleanedSignals) {
            struct sigaction current = {};
            ::sigaction(signal, nullptr, &current);
            if (current.sa_handler == SIG_IGN) {
                continue;  // a signal the program was started to ignore stays ignored
            }
            struct sigaction action = {};
            action.sa_handler = RemoveTemporaryAndEnd;
            sigemptyset(&action.sa_mask);
            for (const int other : CleanedSignals) {
                sigaddset(&action.sa_mask, other);
            }
            ::sigaction(signal, &action, nullptr);
        }
        return true;
    }();
    (void)installed;
}

void Arm(const std::string& path) {
    SignalCleanup& cleanup = Cleanup();
    if (path.size() < sizeof cleanup.path) {
        std::memcpy(cleanup.path, path.c_str(), path.size() + 1);
        cleanup.armed.store(true);
    }
}

void Disarm() {
    Cleanup().armed.store(false);
}

// ---- The temporary file -----------------------------------------------------

// ".NAME.PID-N.tmp" in the folder of path: hidden, and never a name that the
// programs write themselves.
std::string TemporaryName(const std::string& path, unsigned attempt) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." +
           std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

bool WriteAll(int fd, const char* bytes, std::size_t size, std::string& why) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            why = Reason(errno);
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Renames without replacing anything: renameat2 where the file system has
// it, else a hard link, which fails as well when the name is taken.
int RenameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
#endif
    if (::link(from, to) != 0) {
        return errno;
    }
    ::unlink(from);
    return 0;
}

}  // namespace

bool ExaminePath(const std::string& path, PathKind& kind, std::string& why) {
    struct stat info = {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            kind = PathKind::Missing;
            return true;
        }
        why = Reason(errno);
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        kind = PathKind::SymbolicLink;
    } else if (S_ISREG(info.st_mode)) {
        kind = PathKind::RegularFile;
    } else {
        kind = PathKind::Other;
    }
    return true;
}

bool BeginFile(const std::string& finalPath, bool replace, PendingFile& file, std::string& why) {
    PathKind kind = PathKind::Missing;
    if (!ExaminePath(finalPath, kind, why) || RefusesName(kind, replace, why)) {
        return false;
    }
    InstallSignalCleanup();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = TemporaryName(finalPath, attempt);
        // Armed before the file exists, so that no signal finds it unknown;
        // the mask of the standard permissions applies as to any new file.
        Arm(temporary);
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            file = {fd, temporary, finalPath};
            return true;
        }
        Disarm();
        if (errno != EEXIST) {
            why = Reason(errno);
            return false;
        }
    }
    why = Reason(EEXIST);
    return false;
}

bool WriteToFile(PendingFile& file, const char* bytes, std::size_t size, std::string& why) {
    if (!WriteAll(static_cast<int>(file.handle), bytes, size, why)) {
        DiscardFile(file);
        return false;
    }
    return true;
}

bool FinishFile(PendingFile& file, bool replace, std::string& why) {
    const int fd = static_cast<int>(file.handle);
    file.handle = -1;
    // The data reaches the disk before the name does, so that a crash after
    // the rename cannot leave an empty file under it.
    int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) {
        error = errno;
    }
    if (error == 0) {
        PathKind kind = PathKind::Missing;
        if (!ExaminePath(file.finalPath, kind, why) || RefusesName(kind, replace, why)) {
            DiscardFile(file);
            return false;
        }
        if (replace) {
            error = ::rename(file.temporaryPath.c_str(), file.finalPath.c_str()) == 0 ? 0 : errno;
        } else {
            error = RenameNoReplace(file.temporaryPath.c_str(), file.finalPath.c_str());
        }
    }
    if (error != 0) {
        why = Reason(error);
        DiscardFile(file);
        return false;
    }
    Disarm();
    file.temporaryPath.clear();
    return true;
}

void DiscardFile(PendingFile& file) {
    if (file.handle >= 0) {
        ::close(static_cast<int>(file.handle));
        file.handle = -1;
    }
    if (!file.temporaryPath.empty()) {
        ::unlink(file.temporaryPath.c_str());
        file.temporaryPath.clear();
    }
    Disarm();
}

}  // namespace digit::sys
