// SPDX-License-Identifier: MIT
// The read lease that the system layer takes on Linux, as tests see it:
// whether one can be had at all, and the moment a writer's open waits for it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

namespace digit::testing {

#ifdef F_SETLEASE

// Whether a read lease can be had on the file, as the system layer takes one:
// not where the file system has no leases, nor on a file of another user.
inline bool ReadLeasesWork(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool works =
        fd >= 0 && ::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return works;
}

// Waits until a writer's open of the file that fd holds a lease on is held
// back by the lease: from then on the lease is being broken.
inline void WaitUntilAWriterWaits(int fd) {
    while (::fcntl(fd, F_GETLEASE) != F_UNLCK) {
        std::this_thread::yield();
    }
}

#endif

}  // namespace digit::testing
