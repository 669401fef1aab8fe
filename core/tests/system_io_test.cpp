// SPDX-License-Identifier: MIT
// The system layer's own rules: what it opens as a puzzle file, how it keeps
// writers out while a file is read, and how its close finds a file that
// changed while it was read where they cannot be kept out.
#include "system_io.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "in_out_error.h"
#include "read_lease.h"
#include "scratch_folder.h"

namespace digit {
namespace {

namespace fs = std::filesystem;

class SystemIo : public ::testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    testing::ScratchFolder scratch{"digit-sys-"};
    const fs::path folder = scratch.Path();
};

TEST_F(SystemIo, UnchangedFileCloses) {
    const std::string path = Write("same.txt", "1 2 3\n");
    sys::OpenFile file;
    ASSERT_EQ(sys::OpenForSharedReading(path, file), 0);
    char buffer[16];
    int failure = 0;
    EXPECT_EQ(sys::ReadSome(file.handle, buffer, sizeof buffer, failure), 6);
    EXPECT_EQ(sys::Close(file), 0);
}

#ifdef _WIN32

TEST_F(SystemIo, DeviceRefused) {
    sys::OpenFile file;
    EXPECT_EQ(sys::OpenForSharedReading("NUL", file), InOutCode::AccessDenied);
}

#else

TEST_F(SystemIo, DevicesAndSocketsRefused) {
    const std::string socketPath = (folder / "socket").string();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const std::string path : {"/dev/zero", "/dev/null", socketPath.c_str()}) {
        sys::OpenFile file;
        EXPECT_EQ(sys::OpenForSharedReading(path, file), InOutCode::AccessDenied) << path;
    }
    ::close(listener);
}

// Everything left to read, up to the end of the data.
std::string ReadAll(sys::FileHandle handle) {
    std::string bytes;
    char buffer[4096];
    int failure = 0;
    for (std::ptrdiff_t count = 0;
         (count = sys::ReadSome(handle, buffer, sizeof buffer, failure)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

std::string Contents(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Whether the thread is inside a system call that waits for a descriptor.
bool WaitsInPoll(pid_t thread) {
    long call = -1;
    std::ifstream("/proc/self/task/" + std::to_string(thread) + "/syscall") >> call;
    return call == SYS_poll || call == SYS_ppoll;
}

// Standard input may come non-blocking from the program that shares it: a
// read that finds nothing yet waits for data instead of failing.
TEST_F(SystemIo, NonBlockingStreamWaited) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
    std::atomic<pid_t> thread = 0;
    std::atomic<bool> done = false;
    std::ptrdiff_t count = 0;
    char buffer[16];
    std::thread reader([&] {
        thread = static_cast<pid_t>(::syscall(SYS_gettid));
        int failure = 0;
        count = sys::ReadSome(ends[0], buffer, sizeof buffer, failure);
        done = true;
    });
    while (!done && (thread == 0 || !WaitsInPoll(thread))) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(done) << "the read gave " << count << " without waiting";
    EXPECT_EQ(::write(ends[1], "7\n", 2), 2);
    reader.join();
    EXPECT_EQ(count, 2);
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST_F(SystemIo, FifoWaitsForWriter) {
    const std::string path = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::string read;
    int closed = -1;
    std::thread reader([&] {
        sys::OpenFile file;
        if (sys::OpenForSharedReading(path, file) == 0) {
            read = ReadAll(file.handle);
            closed = sys::Close(file);
        }
    });
    // A writer's open that does not wait succeeds only once a reader has the
    // FIFO open, and the reader's open is then waiting for a writer.
    int writer = -1;
    while ((writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        ASSERT_EQ(errno, ENXIO);
        std::this_thread::yield();
    }
    const std::string puzzle = "1 2 3\n4 5 6\n";
    EXPECT_EQ(::write(writer, puzzle.data(), puzzle.size()), static_cast<ssize_t>(puzzle.size()));
    ::close(writer);
    reader.join();
    EXPECT_EQ(read, puzzle);
    EXPECT_EQ(closed, 0);  // a pipe's times are not a change of its content
}

#ifdef F_SETLEASE

TEST_F(SystemIo, HeldForWritingRefused) {
    const std::string path = Write("held.txt", "1 2 3\n");
    if (!testing::ReadLeasesWork(path)) {
        GTEST_SKIP() << "no read lease can be had here, so a writer cannot be told";
    }
    const int writer = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    sys::OpenFile file;
    EXPECT_EQ(sys::OpenForSharedReading(path, file), InOutCode::SharingViolation);
    ::close(writer);
    ASSERT_EQ(sys::OpenForSharedReading(path, file), 0);  // free once the writer has gone
    EXPECT_EQ(sys::Close(file), 0);
}

// Until the file is closed here, a writer's open waits: the lease is being
// broken, and the whole file still reads as it stood.
TEST_F(SystemIo, WriterWaitsForClose) {
    const std::string before = std::string(3000, '1') + "\n";
    const std::string path = Write("read.txt", before);
    if (!testing::ReadLeasesWork(path)) {
        GTEST_SKIP() << "no read lease can be had here";
    }
    sys::OpenFile file;
    ASSERT_EQ(sys::OpenForSharedReading(path, file), 0);
    ASSERT_TRUE(file.leased);
    std::thread writer(
        [&path] { std::ofstream(path, std::ios::binary | std::ios::trunc) << "2\n"; });
    testing::WaitUntilAWriterWaits(static_cast<int>(file.handle));
    EXPECT_EQ(ReadAll(file.handle), before);
    EXPECT_EQ(sys::Close(file), 0);
    writer.join();
    EXPECT_EQ(Contents(path), "2\n");
}

#endif

// Runs the reading side as the unprivileged user nobody, who gets no read
// lease on a file of root's: opens path, lets the parent change the file
// while it is open, and gives what Close returned, or -1.
int CloseCodeOfAReaderWithoutALease(const std::string& path, const std::function<void()>& change) {
    int opened[2];
    int changed[2];
    if (::pipe(opened) != 0 || ::pipe(changed) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        char byte = 0;
        sys::OpenFile file;
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 ||
            sys::OpenForSharedReading(path, file) != 0 || file.leased ||
            ::write(opened[1], &byte, 1) != 1 || ::read(changed[0], &byte, 1) != 1) {
            ::_exit(255);
        }
        ::_exit(sys::Close(file));
    }
    ::close(opened[1]);
    ::close(changed[0]);
    char byte = 0;
    if (child > 0 && ::read(opened[0], &byte, 1) == 1) {
        change();
        if (::write(changed[1], &byte, 1) != 1) {
            ::kill(child, SIGKILL);
        }
    }
    ::close(opened[0]);
    ::close(changed[1]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}

TEST_F(SystemIo, WithoutLeaseChangeFailsClose) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to read a file of root's as another user";
    }
    fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    struct Change {
        const char* name;
        std::ios::openmode mode;
        std::string content;
    };
    const Change changes[] = {
        {"rewritten with other bytes of the same length", std::ios::trunc, "4 5 6\n"},
        {"cut short", std::ios::trunc, "1"},
        {"grown", std::ios::app, "7 8 9\n"},
    };
    for (const Change& change : changes) {
        const std::string path = Write("changed.txt", "1 2 3\n");
        fs::permissions(path, fs::perms::others_read, fs::perm_options::add);
        // Written long ago, so that a clock of coarse ticks still sees the
        // rewrite as a change of time.
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
        EXPECT_EQ(
            CloseCodeOfAReaderWithoutALease(
                path,
                [&] { std::ofstream(path, std::ios::binary | change.mode) << change.content; }),
            InOutCode::SharingViolation)
            << change.name;
    }
}

#endif

}  // namespace
}  // namespace digit
