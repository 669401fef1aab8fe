// SPDX-License-Identifier: MIT
// The system layer on POSIX systems.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>

#include "in_out_error.h"
#include "system_io.h"

namespace digit::sys {

namespace {

// System errors without a code of their own are reported as this base plus
// errno, so that they can never be taken for one of the program's own codes
// (2..5, 32, 33, 100, 101, 106): EIO, for one, reads "I/O error 1005".
constexpr int SystemErrorBase = 1000;

int FolderExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder that would hold path: everything before its last '/'.
std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

int MapSystemError(int error) {
    switch (error) {
        case ENOENT:
            return InOutCode::FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
            return InOutCode::InvalidFilename;
        case EMFILE:
        case ENFILE:
            return InOutCode::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR:
            return InOutCode::AccessDenied;
        default:
            return SystemErrorBase + error;
    }
}

int MapOpenError(int error, const std::string& path) {
    // The system says "no such entry" for a missing file and for a missing
    // folder alike; the two have different codes.
    if (error == ENOENT && !FolderExists(ParentFolder(path))) {
        return InOutCode::InvalidFilename;
    }
    // A socket, or a device without its hardware, cannot be opened at all:
    // no file to read, refused as a device is.
    if (error == ENXIO) {
        return InOutCode::AccessDenied;
    }
    // Another program holds a write lease: it has the file without sharing.
    if (error == EWOULDBLOCK) {
        return InOutCode::SharingViolation;
    }
    return MapSystemError(error);
}

// Waits until fd is ready, for a standard stream that another program left
// non-blocking: the files this layer opens itself never need it.
void WaitUntilReady(int fd, short events) {
    pollfd request{fd, events, 0};
    while (::poll(&request, 1, -1) < 0 && errno == EINTR) {
    }
}

int CloseAfterFailure(int fd, int code) {
    ::close(fd);
    return code;
}

// A puzzle is a file: a regular file, or a pipe or FIFO that some program
// writes. A device may never end (/dev/zero) and a socket is no file.
bool IsReadableKind(mode_t mode) {
    return S_ISREG(mode) || S_ISFIFO(mode);
}

FileStamp StampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.checked = S_ISREG(info.st_mode);
    if (stamp.checked) {
        stamp.device = static_cast<std::uint64_t>(info.st_dev);
        stamp.inode = static_cast<std::uint64_t>(info.st_ino);
        stamp.size = static_cast<std::int64_t>(info.st_size);
        stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
        stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
        stamp.changedSeconds = static_cast<std::int64_t>(info.st_ctim.tv_sec);
        stamp.changedNanoseconds = static_cast<std::int64_t>(info.st_ctim.tv_nsec);
    }
    return stamp;
}

// Opens what path names, as its kind asks. A FIFO is opened as any reader
// opens one: the open waits until a program opens it for writing, and the
// reads then wait for what it writes. Anything else is opened without
// waiting, so that a device that would wait for its hardware cannot hang the
// program before it is refused; a regular file's reads never wait anyway.
// A device or a socket is refused before it is opened at all.
int OpenByKind(const std::string& path, int& fd) {
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        return MapOpenError(errno, path);
    }
    if (!IsReadableKind(named.st_mode)) {
        return InOutCode::AccessDenied;
    }
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (S_ISFIFO(named.st_mode) ? 0 : O_NONBLOCK);
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? MapOpenError(errno, path) : 0;
}

// Readers share the file; a program that holds it exclusively keeps us out.
// A file system without locks is read unlocked rather than refused. The lock
// is advisory: the read lease below is what keeps writers out.
int LockShared(int fd) {
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        return 0;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        return InOutCode::SharingViolation;
    }
    if (error == ENOLCK || error == EOPNOTSUPP || error == EINVAL) {
        return 0;
    }
    return MapSystemError(error);
}

// A read lease shares the file with readers only. It cannot be had while any
// program holds the file open for writing: that is a sharing violation. While
// it is held, a program that opens the file for writing or truncates it waits
// until Close lets the lease go (or until the system breaks it, after
// /proc/sys/fs/lease-break-time seconds). Where no lease can be had (a file
// of another user, a file system without leases, leases switched off) the
// file is read without one, and Close's check of the stamp is the guard.
int TakeReadLease(int fd, bool& leased) {
    leased = false;
#ifdef F_SETLEASE
    // A writer's open makes the system signal the lease's holder, with SIGIO
    // unless told otherwise, and SIGIO ends a program that does not handle
    // it. SIGURG's default is to be ignored, and the choice is this
    // descriptor's own: no process-wide handler, which every thread of a
    // program (digitwin loads on a worker thread) would share. It is set
    // before the lease exists, so that no break can come with SIGIO.
    if (::fcntl(fd, F_SETSIG, SIGURG) != 0) {
        return 0;
    }
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
        leased = true;
        return 0;
    }
    if (errno == EAGAIN) {
        return InOutCode::SharingViolation;
    }
#else
    (void)fd;
#endif
    return 0;
}

void ReleaseReadLease(int fd) {
#ifdef F_SETLEASE
    // The close would end it too, but not while a copy of the descriptor,
    // in a child process made meanwhile, stays open.
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
#else
    (void)fd;
#endif
}

// ---- A file read without a lease ---------------------------------------------
// Without a lease nothing keeps a writer out, and a save that truncates the
// file and then writes it (as an editor or `cat >` does) leaves moments in
// which the file is empty or half written, with a stamp that does not change
// while it is read. So a file that changed within the last moments is not
// read until it has stood still for QuietTime; a file that has stood still
// longer than that is read at once, and any write during its read then gives
// a stamp that differs from the one taken here, which Close sees. QuietTime is
// well above the file systems' time stamp steps (a kernel tick, a few ms), so
// that a write in the same step as the last one cannot go unseen.
constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t QuietTime = 100'000'000;  // 100 ms
// An empty file must stand still longer: it is what a save that truncates
// and then writes shows until it writes, and a writer that the system keeps
// waiting for the processor (a busy machine) can leave it so for a while.
constexpr std::int64_t EmptyQuietTime = 1'000'000'000;  // 1 s
// A file that keeps changing for this long is refused as held by its writer.
constexpr std::int64_t LongestWait = 2'000'000'000;

std::int64_t NanosecondsOf(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * NanosecondsPerSecond + time.tv_nsec;
}

std::int64_t Now(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return NanosecondsOf(now);
}

// The last moment the file changed, in its own time stamps: the change time
// moves with every write, the modification time may have been set later.
std::int64_t LastChange(const struct stat& info) {
    return std::max(NanosecondsOf(info.st_mtim), NanosecondsOf(info.st_ctim));
}

void Pause(std::int64_t nanoseconds) {
    timespec pause{static_cast<time_t>(nanoseconds / NanosecondsPerSecond),
                   static_cast<long>(nanoseconds % NanosecondsPerSecond)};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// Waits until the file has stood still for QuietTime, updating info; gives 0,
// or SharingViolation when it is still changing after LongestWait. The
// system stamps a write with its real-time clock, which is the clock compared
// with here (the coarse one, which may lag the stamps by a tick: that only
// waits a tick longer). Two cases need the file watched for QuietTime as well:
// - an empty file (for EmptyQuietTime): a truncation sets the new size
//   before the new times, so for a moment an emptied file shows the times
//   of the content it had;
// - a stamp ahead of the clock (set by hand, or by a server whose clock runs
//   ahead), which no write of now can give.
int WaitUntilStill(int fd, struct stat& info) {
    std::int64_t now = Now(CLOCK_REALTIME_COARSE);
    if (info.st_size != 0 && LastChange(info) + QuietTime <= now) {
        return 0;  // the common case: one look at the clock
    }
    const std::int64_t start = Now(CLOCK_MONOTONIC);
    std::int64_t unchangedSince = start;
    FileStamp seen = StampOf(info);
    for (;;) {
        const std::int64_t monotonic = Now(CLOCK_MONOTONIC);
        const bool ahead = LastChange(info) > now + QuietTime;
        const bool watched = info.st_size == 0 || ahead;
        const std::int64_t untilStillByStamp = ahead ? 0 : LastChange(info) + QuietTime - now;
        const std::int64_t watchedFor = info.st_size == 0 ? EmptyQuietTime : QuietTime;
        const std::int64_t untilStillSeen = watched ? unchangedSince + watchedFor - monotonic : 0;
        const std::int64_t untilStill = std::max(untilStillByStamp, untilStillSeen);
        if (untilStill <= 0) {
            return 0;
        }
        const std::int64_t left = start + LongestWait - monotonic;
        if (left <= 0) {
            return InOutCode::SharingViolation;
        }
        Pause(std::min(std::max<std::int64_t>(untilStill, 1'000'000), left));
        if (::fstat(fd, &info) != 0) {
            return MapSystemError(errno);
        }
        now = Now(CLOCK_REALTIME_COARSE);
        if (!(StampOf(info) == seen)) {
            seen = StampOf(info);
            unchangedSince = Now(CLOCK_MONOTONIC);
        }
    }
}

}  // namespace

int OpenForSharedReading(const std::string& path, OpenFile& file) {
    int fd = -1;
    if (const int failure = OpenByKind(path, fd); failure != 0) {
        return failure;
    }
    if (const int failure = LockShared(fd); failure != 0) {
        return CloseAfterFailure(fd, failure);
    }
    // Every opened file is offered the lease, whatever its path named when
    // it was looked at: the system grants it only to a regular file, and
    // anything else is read without one.
    bool leased = false;
    if (const int failure = TakeReadLease(fd, leased); failure != 0) {
        return CloseAfterFailure(fd, failure);
    }
    // One look at what is open, taken once the lease holds, so that no write
    // can fall between it and the lease.
    struct stat info {};
    int failure = 0;
    if (::fstat(fd, &info) != 0) {
        failure = MapSystemError(errno);
    } else if (!IsReadableKind(info.st_mode)) {
        // The path may name something else by now than when it was looked at.
        failure = InOutCode::AccessDenied;
    } else if (!leased && S_ISREG(info.st_mode)) {
        failure = WaitUntilStill(fd, info);
    }
    if (failure != 0) {
        if (leased) {
            ReleaseReadLease(fd);
        }
        return CloseAfterFailure(fd, failure);
    }
    file.handle = fd;
    file.leased = leased;
    file.stamp = StampOf(info);
    return 0;
}

std::ptrdiff_t ReadSome(FileHandle handle, char* buffer, std::size_t size, int& failure) {
    const int fd = static_cast<int>(handle);
    for (;;) {
        const ssize_t count = ::read(fd, buffer, size);
        if (count >= 0) {
            return count;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            WaitUntilReady(fd, POLLIN);
            continue;
        }
        failure = MapSystemError(errno);
        return -1;
    }
}

int Close(const OpenFile& file) {
    const int fd = static_cast<int>(file.handle);
    int changed = 0;
    if (file.stamp.checked) {
        // Where a lease was held, a writer could only have come in after the
        // system broke it; elsewhere this is the only guard.
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            changed = MapSystemError(errno);
        } else if (!(StampOf(info) == file.stamp)) {
            // Written while it was read: what was read may be half old, half new.
            changed = InOutCode::SharingViolation;
        }
    }
    if (file.leased) {
        ReleaseReadLease(fd);
    }
    // After EINTR the descriptor is closed all the same on Linux.
    if (::close(fd) != 0 && errno != EINTR) {
        return MapSystemError(errno);
    }
    return changed;
}

FileHandle StandardInput() {
    return STDIN_FILENO;
}

namespace {

// Writes the whole of the bytes to the standard stream stream.
bool WriteAllTo(int stream, const char* bytes, std::size_t size, bool* readerGone) {
    if (readerGone != nullptr) {
        *readerGone = false;
    }
    while (size > 0) {
        const ssize_t count = ::write(stream, bytes, size);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                WaitUntilReady(stream, POLLOUT);
                continue;
            }
            if (readerGone != nullptr) {
                *readerGone = errno == EPIPE;
            }
            return false;  // EPIPE, ENOSPC, EBADF, EIO...
        }
        if (count == 0) {
            return false;
        }
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

bool WriteStandardOutput(const char* bytes, std::size_t size, bool* readerGone) {
    return WriteAllTo(STDOUT_FILENO, bytes, size, readerGone);
}

bool WriteStandardError(const char* bytes, std::size_t size) {
    return WriteAllTo(STDERR_FILENO, bytes, size, nullptr);
}

void EndProgram(int status) {
    ::_exit(status);
}

bool StandardOutputIsConsole() {
    struct stat info {};
    return ::fstat(STDOUT_FILENO, &info) == 0 && S_ISCHR(info.st_mode);
}

bool StandardErrorIsConsole() {
    return ::isatty(STDERR_FILENO) == 1;
}

void PrepareStandardStreams() {
    std::signal(SIGPIPE, SIG_IGN);
}

std::vector<std::string> CommandLineArguments(int argc, const char* const* argv) {
    if (argc <= 1) {
        return {};
    }
    return {argv + 1, argv + argc};
}

}  // namespace digit::sys
