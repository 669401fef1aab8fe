// SPDX-License-Identifier: MIT
// A puzzle file saved over and over while the programs load it: every load
// must give one puzzle whole, or refuse the file as shared with a writer, and
// never an empty board or one that is part one puzzle and part the other.
//
// The writer saves as editors do: it truncates the file and then writes it,
// in two pieces, or it writes over it in place; it saves in quick bursts with
// longer pauses between them, so that some loads find the file still and
// some find it in the middle of a save. Where the test runs as root the loads run as the
// user nobody, who gets no read lease on root's file: the guard that must
// hold then is the system layer's own. Elsewhere they run as the test's user,
// with a lease where the file system grants one.
//
// The two puzzles differ in every row and have different numbers of empty
// cells in every row (5 and 2), so that a board of rows from both has an
// empty count between theirs: digitgen's grade line tells it too. Each row is
// padded to 20,000 bytes, so that a load takes many reads and a save
// overlaps them.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "background_load.h"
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

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Saves the file, one puzzle then the other, as long as it runs: truncated
// and written in two pieces (an editor's save, `cat >`), or written over in
// place with the same size, which changes nothing but the bytes and times.
class Saver {
  public:
    Saver(std::string path, std::string first, std::string second)
        : path_(std::move(path)), texts_{std::move(first), std::move(second)} {
        thread_ = std::thread([this] { Run(); });
    }
    ~Saver() {
        stop_ = true;
        thread_.join();
    }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    int Saves() const { return saves_; }

  private:
    void Run() {
        std::mt19937 random(20270102);
        // Mostly saves in quick bursts, now and then a longer pause.
        std::uniform_int_distribution<int> shortPause(0, 20'000);
        std::uniform_int_distribution<int> longPause(100'000, 150'000);
        for (std::size_t next = 0; !stop_; next = 1 - next) {
            const bool truncate = (random() & 1) != 0;
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | (truncate ? O_TRUNC : 0));
            if (fd < 0) {
                continue;
            }
            const std::string_view text = texts_[next];
            const std::size_t half = text.size() / 2;
            bool whole = WriteAll(fd, text.substr(0, half));
            std::this_thread::yield();
            whole = whole && WriteAll(fd, text.substr(half));
            ::close(fd);
            saves_ += whole ? 1 : 0;
            const int pause = random() % 8 == 0 ? longPause(random) : shortPause(random);
            std::this_thread::sleep_for(std::chrono::microseconds(pause));
        }
    }

    std::string path_;
    std::string texts_[2];
    std::atomic<bool> stop_ = false;
    std::atomic<int> saves_ = 0;
    std::thread thread_;
};

// The user the loads run as: nobody where the test runs as root, so that no
// lease can be had on root's file; else the test's own user (uid 0 stays).
struct Reader {
    bool other = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

Reader ReaderForRaces() {
    Reader reader;
    if (::geteuid() == 0) {
        if (const passwd* nobody = ::getpwnam("nobody")) {
            reader = {true, nobody->pw_uid, nobody->pw_gid};
        }
    }
    return reader;
}

// Runs work in a child process as the reader, with standard input empty and
// standard output and error into a pipe, and gives what it wrote.
std::string OutputAs(const Reader& reader, const std::function<void()>& work) {
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        return "(no pipe)";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int input = ::open("/dev/null", O_RDONLY);
        const bool ready = input >= 0 && ::dup2(input, STDIN_FILENO) == STDIN_FILENO &&
                           ::dup2(output[1], STDOUT_FILENO) == STDOUT_FILENO &&
                           ::dup2(output[1], STDERR_FILENO) == STDERR_FILENO;
        const bool changed =
            !reader.other || (::setgroups(0, nullptr) == 0 && ::setgid(reader.gid) == 0 &&
                              ::setuid(reader.uid) == 0);
        if (ready && changed) {
            work();
        }
        ::_exit(127);
    }
    ::close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(output[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return "(not run)";
    }
    return text;
}

// Writes text to standard output and ends the child.
[[noreturn]] void Answer(const std::string& text) {
    const bool whole = WriteAll(STDOUT_FILENO, text);
    ::_exit(whole ? 0 : 1);
}

// The cells as bytes, or the reports: a board of each puzzle has a text of
// its own.
std::string LoadText(const GameState& game, const std::string& reports) {
    return reports.empty() ? std::string(game.board().begin(), game.board().end()) : reports;
}

struct Outcomes {
    int first = 0;
    int second = 0;
    int refused = 0;
    int broken = 0;  // empty or torn
};

class RewriteRace : public ::testing::Test {
  protected:
    void SetUp() override { std::ofstream(path, std::ios::binary) << first; }

    // Runs load Loads times as the reader while the saver saves the file,
    // and sorts what each load gave.
    Outcomes Race(const std::string& program, const std::function<void()>& load) {
        const Reader reader = ReaderForRaces();
        std::string whole[2];
        whole[0] = OutputAs(reader, load);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << second;
        whole[1] = OutputAs(reader, load);
        EXPECT_NE(whole[0], whole[1]) << program << " loaded both puzzles alike:\n" << whole[0];
        Outcomes outcomes;
        Saver saver(path, first, second);
        for (int i = 0; i < Loads; ++i) {
            const std::string seen = OutputAs(reader, load);
            if (seen == whole[0]) {
                ++outcomes.first;
            } else if (seen == whole[1]) {
                ++outcomes.second;
            } else if (seen.find("I/O error 32") != std::string::npos) {
                ++outcomes.refused;
            } else {
                ++outcomes.broken;
                ADD_FAILURE() << program << " gave an empty or torn load:\n" << seen;
            }
        }
        std::cout << program << (reader.other ? " as nobody" : "")
#ifdef F_SETLEASE
                  << (!reader.other && testing::ReadLeasesWork(path) ? ", with a lease"
                                                                     : ", without a lease")
#endif
                  << ": " << outcomes.first << " first, " << outcomes.second << " second, "
                  << outcomes.refused << " refused, " << outcomes.broken
                  << " empty or torn, while the file was saved " << saver.Saves() << " times\n";
        return outcomes;
    }

    [[noreturn]] void Run(std::vector<std::string> arguments) const {
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }

    testing::ScratchFolder scratch{"digit-race-"};
    const std::string path = (scratch.Path() / "puzzle.txt").string();
    const std::string first = PaddedPuzzle(5, false);
    const std::string second = PaddedPuzzle(2, true);
};

TEST_F(RewriteRace, CoreLoadsWholeOrRefuses) {
    const Outcomes outcomes = Race("LoadPuzzle", [this] {
        GameState game;
        bool gameActive = false;
        std::string reports;
        LoadPuzzle(path, game, gameActive,
                   [&reports](FailureKind, const std::string&, const std::string& message) {
                       reports += message + "\n";
                   });
        Answer(LoadText(game, reports));
    });
    EXPECT_EQ(outcomes.broken, 0);
}

TEST_F(RewriteRace, WindowLoadsWholeOrRefuses) {
    const Outcomes outcomes = Race("the window's load", [this] {
        const auto outcome = digitwin::LoadInBackground(
            path, SystemFileAccess(), GameState{}, [](digitwin::BusySignal& ended) {
                // The window waits until the load has ended; it is never closed here.
                while (!ended.WaitFor(std::chrono::milliseconds(100))) {
                }
                return true;
            });
        std::string reports;
        for (const digitwin::LoadReport& report : outcome->reports) {
            reports += report.message + "\n";
        }
        Answer(LoadText(outcome->game, reports));
    });
    EXPECT_EQ(outcomes.broken, 0);
}

TEST_F(RewriteRace, DigitconPlaysWholeOrRefuses) {
    const Outcomes outcomes = Race("digitcon", [this] { Run({DIGITCON, path}); });
    EXPECT_EQ(outcomes.broken, 0);
}

TEST_F(RewriteRace, DigitgenGradesWholeOrRefuses) {
    const Outcomes outcomes = Race("digitgen grade", [this] { Run({DIGITGEN, "grade", path}); });
    EXPECT_EQ(outcomes.broken, 0);
}

}  // namespace
}  // namespace digit
