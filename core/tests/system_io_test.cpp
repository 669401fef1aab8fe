// SPDX-License-Identifier: MIT
// The system layer's own rules: what it opens as a puzzle file, and how its
// close finds a file that changed while it was read.
#include "system_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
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

TEST_F(SystemIoTest, AFifoWithoutAWriterReadsAsAnEmptyFile) {
    const std::string path = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    sys::OpenFile file;
    ASSERT_EQ(sys::OpenForSharedReading(path, file), 0);
    char buffer[16];
    int failure = 0;
    EXPECT_EQ(sys::ReadSome(file.handle, buffer, sizeof buffer, failure), 0);
    EXPECT_EQ(sys::Close(file), 0);  // a pipe's times are not a change of its content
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
