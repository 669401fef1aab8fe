// SPDX-License-Identifier: MIT
// Whole files on POSIX systems: open(O_CREAT | O_EXCL) beside the name,
// write, fsync, close, then rename (renameat2 with RENAME_NOREPLACE where
// nothing may be replaced).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "stop_note.h"
#include "system_output.h"

namespace digit::sys {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// ---- Removal on a signal ----------------------------------------------------
// The temporary file that a signal must not leave behind, and the note that
// the signal writes before the program ends. A program writes one file at a
// time, so one slot holds it; the handler may only use what is safe in a
// signal handler, hence fixed buffers and atomics. The note has two buffers:
// the one being filled is never the one the handler may be reading.

struct SignalCleanup {
    char path[PATH_MAX + 1] = {};
    std::atomic<bool> armed{false};
    StopNote note;
};

SignalCleanup& Cleanup() {
    // The one piece of process-wide state here: a signal handler can reach
    // nothing else.
    static SignalCleanup cleanup;
    return cleanup;
}

// Every signal whose default action ends the program, but for SIGKILL and
// SIGSTOP, which cannot be caught, and SIGXFSZ, which is ignored so that a
// write beyond the file size limit fails with EFBIG like any failed write.
constexpr int CleanedSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE, SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,  SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

extern "C" void RemoveTemporaryAndEnd(int signal) {
    SignalCleanup& cleanup = Cleanup();
    // A temporary that is gone already has just been renamed onto its name.
    const bool renamed =
        cleanup.armed.exchange(false) && ::unlink(cleanup.path) != 0 && errno == ENOENT;
    const char* note = nullptr;
    std::size_t noteSize = 0;
    if (cleanup.note.Take(renamed, note, noteSize)) {
        const ssize_t ignored = ::write(STDERR_FILENO, note, noteSize);
        (void)ignored;
    }
    // Ends the program as the signal would have, so that its parent sees it:
    // the signal is blocked while this runs and comes again when it returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Takes over a signal whose action is still the default one: a signal that
// the program was started to ignore stays ignored, and a handler of a tool
// (a sanitizer's, say) is left in place.
void TakeOver(int signal, void (*handler)(int)) {
    struct sigaction current = {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction action = {};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

void InstallSignalCleanup() {
    static const bool installed = [] {
        for (const int signal : CleanedSignals) {
            TakeOver(signal, RemoveTemporaryAndEnd);
        }
        for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
            TakeOver(signal, RemoveTemporaryAndEnd);
        }
        TakeOver(SIGXFSZ, SIG_IGN);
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

// The file being written has its name: a signal says so from now on.
void NoteFileRenamed() {
    Cleanup().note.MarkRenamed();
}

// ---- The temporary file -----------------------------------------------------

std::string ThisHostTag() {
    struct utsname host = {};
    return HostTag(::uname(&host) == 0 ? host.nodename : "");
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A short name of a fixed form in the folder of path: hidden, never a name
// that the programs write themselves, and as long whatever path's own name.
std::string TemporaryName(const std::string& path, const std::string& hostTag, unsigned attempt) {
    return FolderOf(path) +
           TemporaryFileName(hostTag, static_cast<unsigned long>(::getpid()), attempt);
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

// Gives the new file the permission bits of the regular file it replaces,
// and its owner and group where the program may (root may give any, others
// a group of their own); notes whether the old file had other names. The
// set-user and set-group bits are never carried over to new content.
void TakeOwnerAndPermissions(int fd, PendingFile& file) {
    struct stat old = {};
    if (::lstat(file.finalPath.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
        return;
    }
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        (void)ignored;
    }
    const int ignored = ::fchmod(fd, old.st_mode & 0777);
    (void)ignored;
    file.brokeLink = old.st_nlink > 1;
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
    struct stat input = {};
    if (S_ISLNK(info.st_mode)) {
        kind = PathKind::SymbolicLink;
    } else if (::fstat(STDIN_FILENO, &input) == 0 && input.st_dev == info.st_dev &&
               input.st_ino == info.st_ino) {
        kind = PathKind::StandardInput;
    } else if (S_ISREG(info.st_mode)) {
        kind = info.st_nlink > 1 ? PathKind::LinkedFile : PathKind::RegularFile;
    } else {
        kind = PathKind::Other;
    }
    return true;
}

bool BeginFile(const std::string& finalPath, Replacing replacing, PendingFile& file,
               std::string& why) {
    PathKind kind = PathKind::Missing;
    if (!ExaminePath(finalPath, kind, why) || RefusesName(kind, replacing, why)) {
        return false;
    }
    InstallSignalCleanup();
    const std::string hostTag = ThisHostTag();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = TemporaryName(finalPath, hostTag, attempt);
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

bool FinishFile(PendingFile& file, Replacing replacing, std::string& why) {
    const int fd = static_cast<int>(file.handle);
    file.handle = -1;
    if (replacing != Replacing::Nothing) {
        TakeOwnerAndPermissions(fd, file);
    }
    // The data reaches the disk before the name does, so that a crash after
    // the rename cannot leave an empty file under it.
    int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) {
        error = errno;
    }
    if (error == 0) {
        PathKind kind = PathKind::Missing;
        if (!ExaminePath(file.finalPath, kind, why) || RefusesName(kind, replacing, why)) {
            DiscardFile(file);
            return false;
        }
        if (replacing != Replacing::Nothing) {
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
    NoteFileRenamed();
    Disarm();
    file.temporaryPath.clear();
    return true;
}

void RemoveAbandonedTemporaries(const std::string& folder) {
    DIR* entries = ::opendir(folder.empty() ? "." : folder.c_str());
    if (entries == nullptr) {
        return;
    }
    const std::string hostTag = ThisHostTag();
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    while (const dirent* entry = ::readdir(entries)) {
        unsigned long process = 0;
        if (!IsTemporaryOfHost(entry->d_name, hostTag, process) ||
            process == static_cast<unsigned long>(::getpid())) {
            continue;
        }
        // A process of another user answers EPERM: it runs, and keeps its file.
        if (::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH) {
            continue;
        }
        const std::string path = prefix + entry->d_name;
        struct stat info = {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(entries);
}

void SetStopNote(const std::string& text, const std::string& onceWritten) {
    InstallSignalCleanup();
    Cleanup().note.Set(text, onceWritten);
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
