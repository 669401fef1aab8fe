// SPDX-License-Identifier: MIT
// A puzzle file rewritten in place, over and over, while the programs load it:
// every load must give one puzzle whole, or refuse the file as shared with a
// writer, and never a board that is part one puzzle and part the other.
//
// The two puzzles differ in every row and have different numbers of empty
// cells in every row (5 and 2), so that a board of rows from both has an
// empty count between theirs: digitgen's grade line tells it too. Each row is
// padded to 20,000 bytes, so that a load takes many reads and the writer's
// whole-file write overlaps them.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "puzzle_reader.h"
#include "read_lease.h"
#include "scratch_folder.h"
#include "test_puzzles.h"

namespace digit {
namespace {

constexpr int Loads = 400;
constexpr std::size_t RowBytes = 20000;

// The solved grid with `empty` cells of each row made 0, at places that move
// from row to row; flipped, each digit d becomes 10 - d, a grid as valid.
std::string PaddedPuzzle(int empty, bool flipped) {
    const std::string_view solved = testing::SolvedGrid;
    std::string text;
    for (int row = 0; row < 9; ++row) {
        std::string line;
        for (int column = 0; column < 9; ++column) {
            const int digit = solved[static_cast<std::size_t>(row * 9 + column)] - '0';
            const bool isEmpty = (column - row + 9) % 9 < empty;
            line += isEmpty ? '0' : static_cast<char>('0' + (flipped ? 10 - digit : digit));
            line += column < 8 ? " " : "";
        }
        line.resize(RowBytes - 1, ' ');
        text += line + "\n";
    }
    return text;
}

// Rewrites the file in place, one puzzle then the other, each with one open
// and one write of the whole file, as long as it runs.
class InPlaceWriter {
  public:
    InPlaceWriter(std::string path, std::string first, std::string second)
        : path_(std::move(path)), texts_{std::move(first), std::move(second)} {
        thread_ = std::thread([this] { Run(); });
    }
    ~InPlaceWriter() {
        stop_ = true;
        thread_.join();
    }
    InPlaceWriter(const InPlaceWriter&) = delete;
    InPlaceWriter& operator=(const InPlaceWriter&) = delete;

    int Rewrites() const { return rewrites_; }

  private:
    void Run() {
        for (std::size_t next = 0; !stop_; next = 1 - next) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            const std::string& text = texts_[next];
            if (::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) {
                ++rewrites_;
            }
            ::close(fd);
        }
    }

    std::string path_;
    std::string texts_[2];
    std::atomic<bool> stop_ = false;
    std::atomic<int> rewrites_ = 0;
    std::thread thread_;
};

// The standard output and error of a program run with its standard input empty.
std::string OutputOf(const std::vector<std::string>& arguments) {
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        return "(no pipe)";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));  // NOLINT: posix_spawn's type
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(output[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child) {
        return "(not run)";
    }
    return text;
}

struct Outcomes {
    int first = 0;
    int second = 0;
    int refused = 0;
    int torn = 0;
};

class RewriteRace : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(path, std::ios::binary) << first;
        if (!testing::ReadLeasesWork(path)) {
            GTEST_SKIP() << "no read lease can be had here, and without one the check at the "
                            "close cannot see every rewrite in place";
        }
    }

    // Runs load Loads times while the writer rewrites the file, and sorts
    // what each load gave.
    template <typename Load>
    Outcomes Race(const std::string& program, Load load) {
        std::string whole[2];
        whole[0] = load();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << second;
        whole[1] = load();
        Outcomes outcomes;
        InPlaceWriter writer(path, first, second);
        for (int i = 0; i < Loads; ++i) {
            const std::string seen = load();
            if (seen == whole[0]) {
                ++outcomes.first;
            } else if (seen == whole[1]) {
                ++outcomes.second;
            } else if (seen.find("I/O error 32") != std::string::npos) {
                ++outcomes.refused;
            } else {
                ++outcomes.torn;
                ADD_FAILURE() << program << " gave a torn load:\n" << seen;
            }
        }
        std::cout << program << ": " << outcomes.first << " first, " << outcomes.second
                  << " second, " << outcomes.refused << " refused, " << outcomes.torn
                  << " torn, while the file was rewritten " << writer.Rewrites() << " times\n";
        return outcomes;
    }

    testing::ScratchFolder scratch{"digit-race-"};
    const std::string path = (scratch.Path() / "puzzle.txt").string();
    const std::string first = PaddedPuzzle(5, false);
    const std::string second = PaddedPuzzle(2, true);
};

TEST_F(RewriteRace, CoreLoadsWholeOrRefuses) {
    const Outcomes outcomes = Race("LoadPuzzle", [this] {
        GameState game;
        std::uint8_t gameActive = 0;
        std::string reports;
        LoadPuzzle(path, game, gameActive,
                   [&reports](FailureKind, const std::string&, const std::string& message) {
                       reports += message + "\n";
                   });
        // The cells as bytes: a board of each puzzle has a text of its own.
        return reports.empty() ? std::string(game.board.begin(), game.board.end()) : reports;
    });
    EXPECT_EQ(outcomes.torn, 0);
}

TEST_F(RewriteRace, DigitconPlaysWholeOrRefuses) {
    const Outcomes outcomes = Race("digitcon", [this] { return OutputOf({DIGITCON, path}); });
    EXPECT_EQ(outcomes.torn, 0);
}

TEST_F(RewriteRace, DigitgenGradesWholeOrRefuses) {
    const Outcomes outcomes = Race("digitgen grade", [this] {
        return OutputOf({DIGITGEN, "grade", path});
    });
    EXPECT_EQ(outcomes.torn, 0);
}

}  // namespace
}  // namespace digit
