// SPDX-License-Identifier: MIT
// The files digitgen writes are whole or not there: a full disk, a signal, a
// symbolic link or a FIFO under an output name never leave a part of a file,
// never destroy the earlier one and never write elsewhere; the exit status
// says what happened.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "file_bytes.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using digit::testing::FileBytes;

// A puzzle file as digitgen writes it: nine lines of nine numbers, CR LF.
bool IsWholePuzzle(const std::string& text) {
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) {
        ++lines;
    }
    return lines == 9 && text.size() == 9 * (17 + 2);
}

bool IsWholePdf(const std::string& bytes) {
    return bytes.starts_with("%PDF-") && bytes.find("%%EOF") != std::string::npos &&
           bytes.size() - bytes.rfind("%%EOF") <= 7;
}

std::vector<std::string> TemporaryFilesIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") {
            found.push_back(entry.path().filename().string());
        }
    }
    return found;
}

class WholeFiles : public testing::Test {
  protected:
    void TearDown() override {
        if (mounted_) {
            ::umount2(disk_.c_str(), MNT_DETACH);
        }
    }

    // Runs digitgen with the arguments in the work folder and gives its exit
    // status; one that hangs (on a FIFO, say) is ended after five minutes,
    // which even a sanitizer build on a busy machine does not need.
    // Standard input is input, a file of the work folder, or /dev/null; before
    // names what the shell does first (a limit, say).
    int Run(const std::string& arguments, std::string* errors = nullptr,
            const std::string& input = "/dev/null", const std::string& before = "") const {
        const std::string line = "cd '" + work_.string() + "' && " + before + "timeout 300 '" +
                                 DIGITGEN_PATH "' " + arguments + " >stdout 2>stderr <'" + input +
                                 "'";
        const int status = std::system(line.c_str());
        if (errors != nullptr) {
            *errors = FileBytes(work_ / "stderr");
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Starts digitgen with the arguments in the work folder, sends it the
    // signal after the delay, and gives its wait status; its standard error
    // goes to the work folder's file stderr.
    int RunUntilSignal(const std::string& arguments, int signal,
                       std::chrono::milliseconds delay) const {
        const std::string line =
            "cd '" + work_.string() + "' && exec '" DIGITGEN_PATH "' " + arguments + " 2>stderr";
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        EXPECT_GE(child, 0);
        std::this_thread::sleep_for(delay);
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }

    // A small disk of its own, work/disk, filled but for free bytes: needs
    // root (CI runs as root); elsewhere the test is skipped.
    bool MountNearlyFullDisk(std::size_t freeBytes) {
        disk_ = work_ / "disk";
        fs::create_directories(disk_);
        if (::geteuid() != 0 ||
            ::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=512k,nr_inodes=1000") != 0) {
            return false;
        }
        mounted_ = true;
        // Filled a page at a time until the disk refuses, then room is made.
        {
            std::ofstream filler(disk_ / "filler", std::ios::binary);
            const std::string page(4096, 'x');
            while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) &&
                   filler.flush()) {
            }
        }
        fs::resize_file(disk_ / "filler", fs::file_size(disk_ / "filler") - freeBytes);
        return true;
    }

    digit::testing::ScratchFolder scratch_{"digitgen-whole-"};
    fs::path work_ = scratch_.Path();
    fs::path disk_;
    bool mounted_ = false;
};

// Twenty puzzles: a sheet of them, with answers, is several times larger than
// a sheet of one.
const std::string BundledPuzzles = DIGIT_SOURCE_DIR "/puzzles/medium-*.txt";

TEST_F(WholeFiles, FullDiskKeepsEarlierSheet) {
    ASSERT_EQ(Run("sheet " DIGIT_SOURCE_DIR "/puzzles/medium-01.txt --out earlier.pdf"), 0);
    const std::string earlier = FileBytes(work_ / "earlier.pdf");
    ASSERT_TRUE(IsWholePdf(earlier));
    if (!MountNearlyFullDisk(earlier.size() + 8192)) {
        GTEST_SKIP() << "a small tmpfs of its own needs root";
    }
    fs::copy_file(work_ / "earlier.pdf", disk_ / "old.pdf");

    std::string errors;
    EXPECT_EQ(Run("sheet " + BundledPuzzles + " --answers --out disk/old.pdf", &errors), 1);
    EXPECT_NE(errors.find("disk/old.pdf: "), std::string::npos) << errors;
    EXPECT_EQ(FileBytes(disk_ / "old.pdf"), earlier);
    EXPECT_EQ(TemporaryFilesIn(disk_), std::vector<std::string>{});
}

TEST_F(WholeFiles, FullDiskStopsBatchWhole) {
    if (!MountNearlyFullDisk(16 * 1024)) {
        GTEST_SKIP() << "a small tmpfs of its own needs root";
    }
    std::string errors;
    EXPECT_EQ(Run("make --grade easy --count 200 --seed 3 --out disk/lesson", &errors), 1);
    std::size_t written = 0;
    for (const auto& entry : fs::directory_iterator(disk_ / "lesson")) {
        EXPECT_TRUE(IsWholePuzzle(FileBytes(entry.path()))) << entry.path();
        ++written;
    }
    EXPECT_GT(written, 0U);
    EXPECT_LT(written, 200U);
    EXPECT_NE(errors.find(std::to_string(written) + " of 200 files written to disk/lesson"),
              std::string::npos)
        << errors;
    EXPECT_EQ(TemporaryFilesIn(disk_ / "lesson"), std::vector<std::string>{});
}

TEST_F(WholeFiles, OnlyRegularFilesAreReplaced) {
    fs::create_directories(work_ / "lesson");
    fs::create_symlink(work_ / "outside.txt", work_ / "lesson" / "easy-01.txt");  // dangling
    ASSERT_EQ(::mkfifo((work_ / "lesson" / "easy-02.txt").c_str(), 0644), 0);
    fs::create_directories(work_ / "lesson" / "easy-03.txt");
    for (const char* force : {"", " --force"}) {
        std::string errors;
        EXPECT_EQ(Run(std::string("make --grade easy --count 3 --out lesson") + force, &errors), 1)
            << force;
        EXPECT_NE(errors.find("lesson/easy-01.txt: is a symbolic link"), std::string::npos)
            << errors;
    }
    EXPECT_FALSE(fs::exists(work_ / "outside.txt"));
    fs::remove(work_ / "lesson" / "easy-01.txt");
    EXPECT_EQ(Run("make --grade easy --count 3 --out lesson --force"), 1);
    EXPECT_FALSE(fs::exists(work_ / "lesson" / "easy-01.txt"))
        << "nothing is written while a later name is refused";
    fs::remove(work_ / "lesson" / "easy-02.txt");

    std::string errors;
    EXPECT_EQ(Run("sheet " + BundledPuzzles + " --out lesson/easy-03.txt", &errors), 1);
    EXPECT_NE(errors.find("is not a regular file"), std::string::npos) << errors;
    EXPECT_EQ(Run("sheet " + BundledPuzzles + " --out /dev/full", &errors), 1);
    EXPECT_EQ(TemporaryFilesIn(work_ / "lesson"), std::vector<std::string>{});
}

TEST_F(WholeFiles, SignalLeavesNoPart) {
    // Wherever the signal falls, the earlier sheet is still there or a whole
    // new one has taken its place, and no temporary file is left; the same
    // for a long batch of puzzle files.
    std::string manyPuzzles;
    for (int k = 0; k < 150; ++k) {
        manyPuzzles += " " + BundledPuzzles;
    }
    ASSERT_EQ(Run("sheet " + BundledPuzzles + " --out sheet.pdf"), 0);
    const std::string earlier = FileBytes(work_ / "sheet.pdf");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
        for (const int delayMs : {20, 150, 400}) {
            RunUntilSignal("sheet" + manyPuzzles + " --answers --out sheet.pdf", signal,
                           std::chrono::milliseconds(delayMs));
            const std::string now = FileBytes(work_ / "sheet.pdf");
            EXPECT_TRUE(now == earlier || IsWholePdf(now)) << "signal " << signal;
            EXPECT_EQ(TemporaryFilesIn(work_), std::vector<std::string>{}) << "signal " << signal;
        }
    }

    for (const int signal : {SIGTERM, SIGINT}) {
        fs::remove_all(work_ / "lesson");
        const int status = RunUntilSignal("make --grade easy --count 100000 --out lesson", signal,
                                          std::chrono::milliseconds(700));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
        std::size_t written = 0;
        for (const auto& entry : fs::directory_iterator(work_ / "lesson")) {
            EXPECT_TRUE(IsWholePuzzle(FileBytes(entry.path()))) << entry.path();
            ++written;
        }
        const std::string errors = FileBytes(work_ / "stderr");
        EXPECT_NE(errors.find("digitgen: " + std::to_string(written) +
                              " of 100000 files written to lesson, each whole\n"),
                  std::string::npos)
            << errors;
    }
}

TEST_F(WholeFiles, AFileSizeLimitIsAFailedWrite) {
    ASSERT_EQ(Run("sheet " DIGIT_SOURCE_DIR "/puzzles/medium-01.txt --out sheet.pdf"), 0);
    const std::string earlier = FileBytes(work_ / "sheet.pdf");
    std::string errors;
    // Blocks of 512 bytes: room for a sheet of one puzzle, not for twenty.
    EXPECT_EQ(Run("sheet " + BundledPuzzles + " --answers --out sheet.pdf", &errors, "/dev/null",
                  "ulimit -f " + std::to_string(earlier.size() / 512 + 2) + " && "),
              1);
    EXPECT_NE(errors.find("sheet.pdf: File too large"), std::string::npos) << errors;
    EXPECT_EQ(FileBytes(work_ / "sheet.pdf"), earlier);
    EXPECT_EQ(TemporaryFilesIn(work_), std::vector<std::string>{});
}

TEST_F(WholeFiles, TheFileOfStandardInputIsNeverReplaced) {
    const std::string puzzle = FileBytes(DIGIT_SOURCE_DIR "/puzzles/medium-01.txt");
    std::ofstream(work_ / "in.txt", std::ios::binary) << puzzle;
    fs::create_directories(work_ / "lesson");
    std::ofstream(work_ / "lesson" / "puzzle-01.txt", std::ios::binary) << puzzle;
    struct Case {
        std::string arguments;
        std::string input;
        std::string refused;
    };
    const std::vector<Case> cases = {
        {"sheet - --out in.txt", "in.txt", "in.txt: is the file that standard input reads"},
        {"sheet - --out ./in.txt --force", "in.txt", "./in.txt: is the file that standard input"},
        {"convert --out lesson --force -", "lesson/puzzle-01.txt",
         "lesson/puzzle-01.txt: is the file that standard input reads"},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_EQ(Run(c.arguments, &errors, c.input), 1) << c.arguments;
        EXPECT_NE(errors.find(c.refused), std::string::npos) << c.arguments << "\n" << errors;
        EXPECT_EQ(FileBytes(work_ / c.input), puzzle) << c.arguments;
    }
}

TEST_F(WholeFiles, ALinkedOutputIsReplacedOnlyWithForceAndSaysSo) {
    ASSERT_EQ(Run("sheet " DIGIT_SOURCE_DIR "/puzzles/medium-01.txt --out sheet.pdf"), 0);
    const std::string earlier = FileBytes(work_ / "sheet.pdf");
    fs::create_hard_link(work_ / "sheet.pdf", work_ / "kept.pdf");
    const std::string sheet = "sheet " DIGIT_SOURCE_DIR "/puzzles/medium-02.txt --out sheet.pdf";

    std::string errors;
    EXPECT_EQ(Run(sheet, &errors), 1);
    EXPECT_NE(errors.find("sheet.pdf: has other names (hard links), which replacing it would part "
                          "from it; --force replaces it and breaks the link"),
              std::string::npos)
        << errors;
    EXPECT_EQ(FileBytes(work_ / "sheet.pdf"), earlier);

    EXPECT_EQ(Run(sheet + " --force", &errors), 0);
    EXPECT_NE(errors.find("sheet.pdf: replaced, and its hard link broken"), std::string::npos)
        << errors;
    EXPECT_NE(FileBytes(work_ / "sheet.pdf"), earlier);
    EXPECT_EQ(FileBytes(work_ / "kept.pdf"), earlier);
}

}  // namespace
