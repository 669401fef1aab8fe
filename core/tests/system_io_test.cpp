// SPDX-License-Identifier: MIT
// The system layer's own rules: what it opens as a puzzle file, and how its
// close finds a file that changed while it was read.
#include "system_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "in_out_error.h"
#include "scratch_folder.h"

namespace digit {
namespace {

namespace fs = std::filesystem;

class SystemIoTest : public ::testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    testing::ScratchFolder scratch{"digit-sys-"};
    const fs::path folder = scratch.Path();
};

TEST_F(SystemIoTest, AnUnchangedFileClosesWithoutAFailure) {
    const std::string path = Write("same.txt", "1 2 3\n");
    sys::OpenFile file;
    ASSERT_EQ(sys::OpenForSharedReading(path, file), 0);
    char buffer[16];
    int failure = 0;
    EXPECT_EQ(sys::ReadSome(file.handle, buffer, sizeof buffer, failure), 6);
    EXPECT_EQ(sys::Close(file), 0);
}

#ifdef _WIN32

TEST_F(SystemIoTest, ADeviceIsRefusedAsAFolderIs) {
    sys::OpenFile file;
    EXPECT_EQ(sys::OpenForSharedReading("NUL", file), InOutCode::AccessDenied);
}

#else

TEST_F(SystemIoTest, DevicesAndSocketsAreRefusedAsAFolderIs) {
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

TEST_F(SystemIoTest, AFifoWaitsForItsWriterAndReadsWhatItWrites) {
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

TEST_F(SystemIoTest, AFileWrittenWhileItIsOpenFailsItsCloseWithASharingViolation) {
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
        // Written long ago, so that a clock of coarse ticks still sees the
        // rewrite as a change of time.
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
        sys::OpenFile file;
        ASSERT_EQ(sys::OpenForSharedReading(path, file), 0);
        std::ofstream(path, std::ios::binary | change.mode) << change.content;
        EXPECT_EQ(sys::Close(file), InOutCode::SharingViolation) << change.name;
    }
}

#endif

}  // namespace
}  // namespace digit
