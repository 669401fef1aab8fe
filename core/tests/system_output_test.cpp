// SPDX-License-Identifier: MIT
// Whole files: what a write, a replacement and a refusal leave in the folder.
#include <gtest/gtest.h>

#ifdef __linux__
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#endif
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "scratch_folder.h"
#include "system_output.h"

namespace {

namespace fs = std::filesystem;

using digit::testing::FileBytes;

// A new fixture, and with it a new scratch folder, serves each WholeFile test, which writes
// through the digit::sys calls and then checks the bytes under the name and the number of entries,
// where a leftover temporary file shows as one too many. A write goes in one call, WriteWholeFile,
// or in steps: BeginFile, WriteToFile, then FinishFile or DiscardFile. The Replacing value passed
// in settles whether a file already there may give way. Some system-specific tests fork a child,
// to make flushes fail or to obtain a process number no longer in use.
class WholeFile : public testing::Test {
  protected:
    std::string Path(const char* name) const { return (scratch_.Path() / name).string(); }

    // Counts names directly in the folder: a subfolder is one entry whatever it holds, and a file
    // with two hard links counts twice.
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(scratch_.Path()), fs::directory_iterator()));
    }

    digit::testing::ScratchFolder scratch_{"digit-output-"};
};

TEST_F(WholeFile, IsWrittenAndReplacedOnlyWhenAsked) {
    std::string why;
    ASSERT_TRUE(
        digit::sys::WriteWholeFile(Path("a.txt"), "first", digit::sys::Replacing::Nothing, why))
        << why;
    EXPECT_EQ(FileBytes(Path("a.txt")), "first");

    EXPECT_FALSE(
        digit::sys::WriteWholeFile(Path("a.txt"), "second", digit::sys::Replacing::Nothing, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(FileBytes(Path("a.txt")), "first");

    // The file has a single name here, so OneNameFile is enough to let it be replaced.
    ASSERT_TRUE(digit::sys::WriteWholeFile(Path("a.txt"), "second",
                                           digit::sys::Replacing::OneNameFile, why))
        << why;
    EXPECT_EQ(FileBytes(Path("a.txt")), "second");
    EXPECT_EQ(EntriesInFolder(), 1U) << "no temporary file is left";
}

TEST_F(WholeFile, AFolderUnderTheNameIsNeverReplaced) {
    fs::create_directories(scratch_.Path() / "taken");
    std::string why;
    // AnyFile also covers files with several links, yet even it must not let a folder give way.
    EXPECT_FALSE(
        digit::sys::WriteWholeFile(Path("taken"), "text", digit::sys::Replacing::AnyFile, why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(scratch_.Path() / "taken"));
    EXPECT_EQ(EntriesInFolder(), 1U);
}

TEST_F(WholeFile, ADiscardedFileLeavesTheEarlierOne) {
    std::string why;
    ASSERT_TRUE(
        digit::sys::WriteWholeFile(Path("a.txt"), "earlier", digit::sys::Replacing::Nothing, why))
        << why;
    digit::sys::PendingFile file;
    ASSERT_TRUE(digit::sys::BeginFile(Path("a.txt"), digit::sys::Replacing::OneNameFile, file, why))
        << why;
    ASSERT_TRUE(digit::sys::WriteToFile(file, "half", 4, why)) << why;
    // The earlier file and the pending one stand side by side: unfinished bytes are kept under
    // another name until the file is finished.
    EXPECT_EQ(EntriesInFolder(), 2U);
    digit::sys::DiscardFile(file);
    EXPECT_EQ(FileBytes(Path("a.txt")), "earlier");
    EXPECT_EQ(EntriesInFolder(), 1U);
}

#ifdef __linux__
// Makes every later fsync and fdatasync of this process fail with EIO, as a
// disk that cannot take the data makes them fail; nothing else changes.
// False when the system refuses the filter.
bool FailFlushesToDisk() {
    // The program loads the system call number and compares it twice. For fsync the first jump
    // skips one instruction, the second comparison, and lands on the EIO return; fdatasync falls
    // through to that same return from the second comparison. Any other number skips it and
    // reaches the final allow. The jump counts are relative, so an instruction added in between
    // changes where they land.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // The length is counted in instructions, five here, not in bytes.
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    // The order matters: without the no-new-privileges flag the kernel refuses a filter from an
    // unprivileged process. Neither setting can be undone afterwards.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// The data must reach the disk before the new file takes the name: a flush
// that fails fails the write and leaves the earlier file, and a write that
// never flushed would succeed here. The flush fails in a child process, as
// the filter cannot be taken back.
TEST_F(WholeFile, AFailedFlushToTheDiskLeavesTheEarlierFile) {
    std::string why;
    ASSERT_TRUE(
        digit::sys::WriteWholeFile(Path("a.txt"), "earlier", digit::sys::Replacing::Nothing, why))
        << why;
    // The child can report only through its exit code, since a test failure recorded in its copy
    // of the memory would never reach the parent.
    enum : int { FailedAsTheDisk = 10, Written = 11, FailedOtherwise = 12, NoFilter = 13 };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Every path of the child ends in _exit, which runs no destructors and no exit handlers,
        // so the fixture is not torn down twice and the child never goes on to the remaining
        // tests.
        if (!FailFlushesToDisk()) {
            ::_exit(NoFilter);
        }
        std::string childWhy;
        const bool written = digit::sys::WriteWholeFile(
            Path("a.txt"), "later", digit::sys::Replacing::OneNameFile, childWhy);
        ::_exit(written                          ? Written
                : childWhy == std::strerror(EIO) ? FailedAsTheDisk
                                                 : FailedOtherwise);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code has a meaning only after a normal exit; a child ended by a signal fails here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoFilter) {
        GTEST_SKIP() << "this system does not let a process filter its own system calls";
    }
    EXPECT_EQ(WEXITSTATUS(status), FailedAsTheDisk)
        << "11: written without a flush that succeeded; 12: failed for another reason";
    EXPECT_EQ(FileBytes(Path("a.txt")), "earlier");
    EXPECT_EQ(EntriesInFolder(), 1U) << "the temporary file is removed";
}
#endif

TEST_F(WholeFile, ALinkedFileIsReplacedOnlyWhenAnyFileMay) {
    std::string why;
    ASSERT_TRUE(
        digit::sys::WriteWholeFile(Path("a.txt"), "earlier", digit::sys::Replacing::Nothing, why))
        << why;
    fs::create_hard_link(Path("a.txt"), Path("other-name.txt"));

    EXPECT_FALSE(
        digit::sys::WriteWholeFile(Path("a.txt"), "new", digit::sys::Replacing::OneNameFile, why));
    EXPECT_NE(why.find("hard links"), std::string::npos) << why;
    EXPECT_EQ(FileBytes(Path("a.txt")), "earlier");

    // Done in steps this time because brokeLink is read from the PendingFile, which WriteWholeFile
    // does not hand out.
    digit::sys::PendingFile file;
    ASSERT_TRUE(digit::sys::BeginFile(Path("a.txt"), digit::sys::Replacing::AnyFile, file, why));
    ASSERT_TRUE(digit::sys::WriteToFile(file, "new", 3, why)) << why;
    ASSERT_TRUE(digit::sys::FinishFile(file, digit::sys::Replacing::AnyFile, why)) << why;
    EXPECT_TRUE(file.brokeLink);
    EXPECT_EQ(FileBytes(Path("a.txt")), "new");
    // The other name still shows the old bytes, so the replacement put a new file under the name
    // instead of writing into the shared one.
    EXPECT_EQ(FileBytes(Path("other-name.txt")), "earlier");
}

TEST_F(WholeFile, AnOutputNameAsLongAsTheFileSystemTakesIsWritten) {
    // A name of 255 bytes is the usual limit for one path component, so a temporary name made by
    // lengthening the output name would not fit.
    const std::string name(255, 'n');
    std::string why;
    EXPECT_TRUE(digit::sys::WriteWholeFile((scratch_.Path() / name).string(), "text",
                                           digit::sys::Replacing::Nothing, why))
        << why;
    EXPECT_EQ(EntriesInFolder(), 1U);
}

TEST(TemporaryFileNames, AreKnownByHostAndProcess) {
    const std::string tag = digit::sys::HostTag("classroom-7");
    EXPECT_EQ(tag.size(), 8U);
    EXPECT_NE(tag, digit::sys::HostTag("classroom-8"));
    const std::string name = digit::sys::TemporaryFileName(tag, 4321, 7);
    EXPECT_EQ(name, ".digit-" + tag + "-4321-7.tmp");

    struct Case {
        std::string name;
        bool known;
        unsigned long process;
    };
    // Only the first name is complete and of this host. The others have a foreign tag, a missing
    // part, a letter in the process number, no process number, text after the ending, or a number
    // beyond 32 bits; the last is unrelated.
    const std::vector<Case> cases = {
        {name, true, 4321},
        {digit::sys::TemporaryFileName(digit::sys::HostTag("elsewhere"), 4321, 7), false, 0},
        {".digit-" + tag + "-4321.tmp", false, 0},
        {".digit-" + tag + "-43x1-7.tmp", false, 0},
        {".digit-" + tag + "--7.tmp", false, 0},
        {".digit-" + tag + "-4321-7.tmp.pdf", false, 0},
        {".digit-" + tag + "-99999999999-7.tmp", false, 0},
        {"lesson.pdf", false, 0},
    };
    for (const Case& c : cases) {
        unsigned long process = 0;
        EXPECT_EQ(digit::sys::IsTemporaryOfHost(c.name, tag, process), c.known) << c.name;
        EXPECT_EQ(process, c.process) << c.name;
    }
}

#ifndef _WIN32

TEST_F(WholeFile, AReplacedFileKeepsItsPermissionsAndOwner) {
    for (const fs::perms mode :
         {fs::perms(0444), fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
        std::string why;
        ASSERT_TRUE(digit::sys::WriteWholeFile(Path("a.txt"), "earlier",
                                               digit::sys::Replacing::AnyFile, why))
            << why;
        fs::permissions(Path("a.txt"), mode);
        // Only root can give a file to another owner, so other users check the permissions alone.
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(Path("a.txt").c_str(), 65534, 65534), 0);
        }
        ASSERT_TRUE(digit::sys::WriteWholeFile(Path("a.txt"), "new",
                                               digit::sys::Replacing::OneNameFile, why))
            << why;
        struct stat info = {};
        ASSERT_EQ(::stat(Path("a.txt").c_str(), &info), 0);
        // The mask drops the file type bits: a regular file of mode 0640 has st_mode 0100640,
        // which leaves 0640.
        EXPECT_EQ(info.st_mode & 07777, static_cast<mode_t>(mode)) << std::oct << info.st_mode;
        if (root) {
            EXPECT_EQ(info.st_uid, 65534U);
            EXPECT_EQ(info.st_gid, 65534U);
        }
        EXPECT_EQ(FileBytes(Path("a.txt")), "new");
        fs::remove(Path("a.txt"));
    }
}

TEST_F(WholeFile, TemporariesOfProgramsThatAreGoneAreRemoved) {
    struct utsname host = {};
    ASSERT_EQ(::uname(&host), 0);
    const std::string tag = digit::sys::HostTag(host.nodename);
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    // Until it is waited for, an ended child still holds its number and would look alive.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // its number runs no program now
    const auto gone = static_cast<unsigned long>(child);
    // The parent process serves as a running program other than this one.
    const auto running = static_cast<unsigned long>(::getppid());
    const std::vector<std::string> kept = {
        digit::sys::TemporaryFileName(tag, running, 0),
        digit::sys::TemporaryFileName(digit::sys::HostTag("elsewhere"), gone, 0),
        "lesson.pdf",
    };
    const std::string abandoned = digit::sys::TemporaryFileName(tag, gone, 3);
    for (const std::string& name : kept) {
        std::ofstream(scratch_.Path() / name) << "x";
    }
    std::ofstream(scratch_.Path() / abandoned) << "x";
    // The name matches an abandoned temporary in every part, so only its being a folder can save
    // it.
    fs::create_directory(scratch_.Path() / digit::sys::TemporaryFileName(tag, gone, 4));

    digit::sys::RemoveAbandonedTemporaries(scratch_.Path().string());
    EXPECT_FALSE(fs::exists(scratch_.Path() / abandoned));
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(scratch_.Path() / name)) << name;
    }
    EXPECT_TRUE(fs::is_directory(scratch_.Path() / digit::sys::TemporaryFileName(tag, gone, 4)))
        << "only a file is ever removed";
}

#endif

}  // namespace
