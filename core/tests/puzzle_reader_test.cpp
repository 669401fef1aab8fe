// SPDX-License-Identifier: MIT
#include "puzzle_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "board_text.h"
#include "in_out_error.h"
#include "memory_file.h"
#include "memory_source.h"
#include "printable.h"
#ifndef _WIN32
#include "read_lease.h"
#endif
#include "scan_agreement.h"
#include "scratch_folder.h"

namespace digit {
namespace {

namespace fs = std::filesystem;
using testing::CellsOf;

// A board no file gives: every cell 7, to show which cells a load replaced.
Board PreviousBoard() {
    Board board{};
    board.fill(7);
    return board;
}

const std::string ExampleFile =
    "1 0 3 4 0 6 7 0 9\r\n"
    "0 5 6 0 8 0 1 2 0\r\n"
    "7 8 0 1 2 3 0 5 6\r\n"
    "2 0 4 5 0 7 8 0 1\r\n"
    "-1 6 0 8 9 1 0 3 0\r\n"
    "8 0 1 2 0 4 5 0 7\r\n"
    "3 4 0 6 7 8 0 1 2\r\n"
    "0 7 8 0 1 0 3 4 0\r\n"
    "9 0 2 3 0 5 6 0 8\r\n";
const std::string ExampleCells =
    "1.34.67.9"
    ".56.8.12."
    "78.123.56"
    "2.45.78.1"
    ".6.891.3."
    "8.12.45.7"
    "34.678.12"
    ".78.1.34."
    "9.23.56.8";

struct ReadCase {
    const char* name;
    std::string file;
    std::string cells;  // expected board when the read succeeds
    int emptyCount;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name << " (file " << testing::Printable(c.file) << ")";
}

class BoardReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BoardReading, CellsAndCount) {
    const ReadCase& c = GetParam();
    testing::MemorySource memory(c.file);
    auto input = std::make_unique<TextInput>(memory.Source());
    Board board{};
    EmptyCount emptyCount = 99;
    ReadBoard(board, emptyCount, *input);
    EXPECT_EQ(CellsOf(board), c.cells);
    EXPECT_EQ(emptyCount, c.emptyCount);
}

// The short cuts for one-digit numbers and line ends apply only within the
// buffered bytes; reads cut anywhere make them hand over to the general rules.
TEST_P(BoardReading, AnyReadSizes) {
    const ReadCase& c = GetParam();
    for (const std::size_t piece : {1, 2, 3, 5, 17}) {
        testing::MemorySource memory(c.file, piece);
        auto input = std::make_unique<TextInput>(memory.Source());
        Board board{};
        EmptyCount emptyCount = 99;
        ReadBoard(board, emptyCount, *input);
        EXPECT_EQ(CellsOf(board), c.cells) << piece;
        EXPECT_EQ(emptyCount, c.emptyCount) << piece;
    }
}

TEST_P(BoardReading, ScansAgree) {
    testing::ExpectScansAgree(GetParam().file, GetParam().name);
}

std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

const std::string Row123 = "1 2 3 4 5 6 7 8 9";
const std::string Digits81 = Repeat("123456789", 9);

INSTANTIATE_TEST_SUITE_P(
    Files, BoardReading,
    ::testing::Values(
        ReadCase{"Example", ExampleFile, ExampleCells, 28},
        ReadCase{"LfLikeCrLf",
                 "1 0 3 4 0 6 7 0 9\n0 5 6 0 8 0 1 2 0\n"
                 "7 8 0 1 2 3 0 5 6\n2 0 4 5 0 7 8 0 1\n"
                 "-1 6 0 8 9 1 0 3 0\n8 0 1 2 0 4 5 0 7\n"
                 "3 4 0 6 7 8 0 1 2\n0 7 8 0 1 0 3 4 0\n"
                 "9 0 2 3 0 5 6 0 8\n",
                 ExampleCells, 28},
        ReadCase{"EmptyFile", "", std::string(81, '.'), 81},
        ReadCase{"OnlyBlanks", " \r\n\t\n\n   \n", std::string(81, '.'), 81},
        ReadCase{"EightLines", Repeat(Row123 + "\r\n", 8), Repeat("123456789", 8) + ".........", 9},
        ReadCase{"WordsAfterRowEnd", Repeat(Row123 + " 7 7 this is a comment, 1.5 $$\r\n", 9),
                 Digits81, 0},
        ReadCase{"RowsOverTwoLines",
                 "\r\n\r\n1 2 3 4 5\r\n\r\n 6 7 8 9 1 1 1\r\n" + Repeat(Row123 + "\r\n", 8),
                 Digits81, 0},
        ReadCase{"AllOnOneLine", Repeat("1 2 3 4 5 6 7 8 9 ", 9),
                 "123456789" + std::string(72, '.'), 72},
        ReadCase{"CrAloneEndsNoLine", Repeat(Row123 + "\r", 9), "123456789" + std::string(72, '.'),
                 72},
        ReadCase{"CtrlZEndsData",
                 Row123 + "\r\n1 2 3\x1A 4 5 6 7 8 9\r\n" + Repeat(Row123 + "\r\n", 7),
                 "123456789123" + std::string(69, '.'), 69},
        ReadCase{"OutOfRangeIsEmpty",
                 "0 -1 10 128 255 256 -2147483648 $FFFFFFFF 257\n"
                 "265 -247 513 -$FFFFFFFF $9 x9 0X9 +5 05\n",
                 "........."  // 257, 265 and -247 are no digits in disguise
                 "...199955" +
                     std::string(63, '.'),
                 75},
        ReadCase{"LongZerosThenFive",
                 std::string(32, '0') + "5 2 3 4 5 6 7 8 9\r\n" + Repeat(Row123 + "\r\n", 8),
                 ".52345678" + Repeat("123456789", 8), 1},
        ReadCase{"NulIsBlank",
                 std::string("1\0"
                             "2 3 4 5 6 7 8 9\n",
                             18),
                 "123456789" + std::string(72, '.'), 72},
        ReadCase{"RepeatedGivens", Repeat("5 5 5 5 5 5 5 5 5\n", 9), std::string(81, '5'), 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Loads through a real file, as the programs do, and records every report.
class Loading : public ::testing::Test {
  protected:
    struct Report {
        FailureKind kind;
        std::string kindName;
        std::string message;
    };

    void SetUp() override {
        game.ReplaceBoard(PreviousBoard(), 42);  // what a previous game left
    }

    std::string Write(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    void Load(const std::string& path) {
        LoadPuzzle(
            path, game, gameActive,
            [this](FailureKind kind, const std::string& kindName, const std::string& message) {
                reports.push_back({kind, kindName, message});
                EXPECT_EQ(gameActive, 1);  // cleared only after the report
            });
    }

    testing::ScratchFolder scratch{"digit-load-"};
    const fs::path folder = scratch.Path();
    GameState game;
    bool gameActive = false;
    std::vector<Report> reports;
};

TEST_F(Loading, ExampleHasNoReport) {
    Load(Write("example.txt", ExampleFile));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(gameActive, 1);
    EXPECT_EQ(CellsOf(game.board()), ExampleCells);
    EXPECT_EQ(game.emptyCount(), 28);
    // The sets describe the board read, not the previous game's.
    const GameState rebuilt(game.board());
    EXPECT_EQ(game.rowSets(), rebuilt.rowSets());
    EXPECT_EQ(game.columnSets(), rebuilt.columnSets());
    EXPECT_EQ(game.boxSets(), rebuilt.boxSets());
}

TEST_F(Loading, FullBoard) {
    Load(Write("full.txt", Repeat(Row123 + "\n", 9)));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(gameActive, 1);
    EXPECT_EQ(game.emptyCount(), 0);
}

TEST_F(Loading, OpenFailureKeepsGame) {
    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {(folder / "missing.txt").string(), "File not found"},
        {(folder / "no-such-folder" / "x.txt").string(), "Invalid filename"},
        {Write("plain.txt", "1") + "/x.txt", "Invalid filename"},  // a file used as a folder
        {folder.string(), "File access denied"},
    };
    for (const Case& c : cases) {
        reports.clear();
        gameActive = 1;
        Load(c.path);
        ASSERT_EQ(reports.size(), 1U) << c.path;
        EXPECT_EQ(reports[0].kind, FailureKind::OpenFailure) << c.path;
        EXPECT_EQ(reports[0].kindName, "EInOutError");
        EXPECT_EQ(reports[0].message, c.message) << c.path;
        EXPECT_EQ(gameActive, 0);
        EXPECT_EQ(CellsOf(game.board()), std::string(81, '7'));
        EXPECT_EQ(game.emptyCount(), 42);
    }
}

TEST_F(Loading, FormatFailureKeepsCellsRead) {
    // The fourth number of row 3 is not a number.
    Load(Write("bad.txt", "1 0 3 4 5 6 7 8 9\n0 0 0 4 5 6 7 8 9\n1 2 0 5.0 5 6 7 8 9\n" +
                              Repeat(Row123 + "\n", 6)));
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].kind, FailureKind::FormatFailure);
    EXPECT_EQ(reports[0].kindName, "EInOutError");
    EXPECT_EQ(reports[0].message, "Invalid numeric input");
    EXPECT_EQ(gameActive, 0);
    EXPECT_EQ(game.emptyCount(), 5);
    EXPECT_EQ(CellsOf(game.board()).substr(0, 21), "1.3456789...45678912.");
    EXPECT_EQ(CellsOf(game.board()).substr(22), std::string(59, '7'));
}

TEST_F(Loading, TextBeforeFirstNumber) {
    for (const std::string& start :
         {std::string("Sudoku puzzle\n"), std::string("\xEF\xBB\xBF"), std::string("1,2 ")}) {
        reports.clear();
        Load(Write("heading.txt", start + Repeat(Row123 + "\n", 9)));
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(reports[0].kind, FailureKind::FormatFailure);
        EXPECT_EQ(game.emptyCount(), 0);
        EXPECT_EQ(gameActive, 0);
    }
}

TEST_F(Loading, AnySizeThroughFixedBuffer) {
    // A first line far longer than the buffer: only its nine numbers count.
    std::string text = Row123 + std::string(5 * TextInputBufferSize, ' ') + "x\n";
    Load(Write("long.txt", text + Repeat(Row123 + "\n", 8)));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(game.emptyCount(), 0);
}

// Whether the file at path is closed by everyone: it can be held exclusively.
bool NoOneHoldsOpen(const std::string& path) {
#ifdef _WIN32
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
#else
    // A shared lock of a descriptor that was never closed keeps this one out.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return free;
#endif
}

TEST_F(Loading, ClosedAfterLoadAndFailure) {
    for (const std::string& content : {ExampleFile, std::string("1 2 x\n")}) {
        const std::string path = Write("closed.txt", content);
        Load(path);
        EXPECT_TRUE(NoOneHoldsOpen(path)) << testing::Printable(content);
    }
}

// A load read through an unread input leaves the same game as one through a
// buffer of its own, whatever ends it, and then the input reads its own
// source from its first byte.
TEST(LentInput, LoadsAsAloneThenReadsItsOwnSource) {
    struct Case {
        const char* name;
        std::string bytes;
        testing::FailAt fail;
    };
    const std::string longLine = Row123 + std::string(2 * TextInputBufferSize, ' ') + "\n";
    const Case cases[] = {
        {"example", ExampleFile, testing::FailAt::Nothing},
        {"longer than the buffer", longLine + Repeat(Row123 + "\n", 8), testing::FailAt::Nothing},
        {"not a number", "1 2 x\n", testing::FailAt::Nothing},
        {"failed open", ExampleFile, testing::FailAt::Open},
        {"failed read", ExampleFile, testing::FailAt::Read},
        {"failed close", ExampleFile, testing::FailAt::Close},
    };
    for (const Case& c : cases) {
        const auto load = [&c](TextInput* lent) {
            testing::MemoryFile file{c.bytes, c.fail, InOutCode::LockViolation, 40};
            GameState game;
            bool gameActive = false;
            std::string reported;
            const ReportAction report = [&reported](FailureKind, const std::string& kindName,
                                                    const std::string& message) {
                reported += kindName + ": " + message + "\n";
            };
            if (lent == nullptr) {
                LoadPuzzle("puzzle.txt", game, gameActive, report, file.Access());
            } else {
                LoadPuzzle("puzzle.txt", game, gameActive, report, file.Access(), *lent);
            }
            EXPECT_EQ(file.OpenCount(), 0) << c.name;
            return std::make_tuple(CellsOf(game.board()), game.emptyCount(), gameActive, reported);
        };
        testing::MemorySource answers("5 6\n");
        TextInput input(answers.Source());
        EXPECT_EQ(load(&input), load(nullptr)) << c.name;
        EXPECT_EQ(ReadNumber(input), 5) << c.name;
        EXPECT_EQ(ReadNumber(input), 6) << c.name;
        EXPECT_NO_THROW(CheckInput(input)) << c.name;
    }
}

// The system's own files, but at the first read another thread sets out to
// rewrite the file, as another program might while the file is read. The
// read goes on once the writer is as far as it gets: refused by the sharing
// mode (Windows), held back by the read lease, or, where no lease could be
// had, done.
// Returns once the writer's open waits for the lease on handle.
void WaitForTheWriter([[maybe_unused]] sys::FileHandle handle) {
#ifdef F_SETLEASE
    testing::WaitUntilAWriterWaits(static_cast<int>(handle));
#endif
}

struct RewritingFiles {
    explicit RewritingFiles(std::string file) : path(std::move(file)) {}

    std::string path;
    bool leased = false;
    std::thread writer;
    bool written = false;  // by the writer thread: read it after the join

    FileAccess Access() { return {Open, Read, Close, this}; }

    static RewritingFiles& Of(void* context) { return *static_cast<RewritingFiles*>(context); }

    static int Open(void* context, const std::string& path, sys::OpenFile& file) {
        const int failure = sys::OpenForSharedReading(path, file);
        Of(context).leased = file.leased;
        return failure;
    }
    static std::ptrdiff_t Read(void* context, sys::FileHandle handle, char* buffer,
                               std::size_t size, int& failure) {
        RewritingFiles& self = Of(context);
        if (!self.writer.joinable()) {
            self.writer = std::thread([&self] {
                std::ofstream file(self.path, std::ios::binary | std::ios::trunc);
                file << "9 9 9\n";
                self.written = static_cast<bool>(file.flush());
            });
            if (self.leased) {
                WaitForTheWriter(handle);
            } else {
                self.writer.join();
            }
        }
        return sys::ReadSome(handle, buffer, size, failure);
    }
    static int Close(void* /*context*/, const sys::OpenFile& file) { return sys::Close(file); }
};

TEST_F(Loading, WriterNeverTearsIt) {
    RewritingFiles files{Write("rewritten.txt", ExampleFile)};
    LoadPuzzle(
        files.path, game, gameActive,
        [this](FailureKind kind, const std::string& kindName, const std::string& message) {
            reports.push_back({kind, kindName, message});
        },
        files.Access());
    if (files.writer.joinable()) {
        files.writer.join();  // held back until the close
    }
#ifdef _WIN32
    const bool writerKeptOut = true;  // the sharing mode refuses the writer's open
    EXPECT_FALSE(files.written);
#else
    const bool writerKeptOut = files.leased;  // the writer waited for the close
    EXPECT_TRUE(files.written);
#endif
    if (writerKeptOut) {
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(gameActive, 1);
        EXPECT_EQ(CellsOf(game.board()), ExampleCells);
    } else {
        // Read after the rewrite: the close finds the change.
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(reports[0].kind, FailureKind::OpenFailure);
        EXPECT_EQ(reports[0].message, "I/O error 32");
        EXPECT_EQ(gameActive, 0);
    }
    EXPECT_TRUE(NoOneHoldsOpen(files.path));
}

TEST_F(Loading, LongPathOpens) {
    fs::path deep = folder;
    while (deep.string().size() < 400) {
        deep /= std::string(60, 'd');
    }
    fs::create_directories(deep);
    std::ofstream(deep / "p.txt") << Row123;
    Load((deep / "p.txt").string());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(game.emptyCount(), 72);
    // On Windows fs::remove_all cannot list a folder this deep; take the tree
    // down level by level, which works everywhere.
    fs::remove(deep / "p.txt");
    for (; deep != folder; deep = deep.parent_path()) {
        fs::remove(deep);
    }
}

// Every failure of the system during a load, through a file in memory.
struct FailureCase {
    const char* name;
    std::string file;
    testing::FailAt fail;
    std::size_t failOffset;
    int code;
    std::vector<std::pair<FailureKind, std::string>> reports;
    std::string cells;  // the board afterwards: '7' where the previous game's cell stays
    int emptyCount;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name << " (file " << testing::Printable(c.file) << ")";
}

class LoadFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoadFailure, ReportsAndState) {
    const FailureCase& c = GetParam();
    testing::MemoryFile file{c.file, c.fail, c.code, c.failOffset};
    GameState game;
    game.ReplaceBoard(PreviousBoard(), 42);  // what a previous game left
    bool gameActive = false;
    std::vector<std::pair<FailureKind, std::string>> reports;
    LoadPuzzle(
        "puzzle.txt", game, gameActive,
        [&](FailureKind kind, const std::string& kindName, const std::string& message) {
            EXPECT_EQ(kindName, "EInOutError");
            EXPECT_EQ(gameActive, reports.empty() ? 1 : 0);  // cleared after each report
            reports.emplace_back(kind, message);
        },
        file.Access());
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(gameActive, c.reports.empty() ? 1 : 0);
    std::string cells = CellsOf(game.board());
    if (c.cells.size() == 81 && cells.size() == 81) {
        for (std::size_t i = 0; i < 81; ++i) {
            if (c.cells[i] == '*') {
                cells[i] = '*';  // the cell whose number failed holds anything
            }
        }
    }
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(game.emptyCount(), c.emptyCount);
    EXPECT_EQ(file.OpenCount(), 0) << "the file was left open";
}

const std::string RowOfNines = "9 9 9 9 9 9 9 9 9\n";
const std::string Previous(81, '7');

std::string ExampleCellsThen(std::size_t count, const std::string& rest) {
    const std::string cells = ExampleCells.substr(0, count) + rest;
    return cells + Previous.substr(cells.size());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LoadFailure,
    ::testing::Values(
        FailureCase{"TooManyOpenFiles",
                    ExampleFile,
                    testing::FailAt::Open,
                    0,
                    InOutCode::TooManyOpenFiles,
                    {{FailureKind::OpenFailure, "Too many open files"}},
                    Previous,
                    42},
        FailureCase{"CloseFailsAfterFullRead",
                    ExampleFile,
                    testing::FailAt::Close,
                    0,
                    1005,
                    {{FailureKind::OpenFailure, "I/O error 1005"}},
                    ExampleCells,
                    28},
        FailureCase{"FormatThenCloseFails",
                    "1 2 y\n" + ExampleFile,
                    testing::FailAt::Close,
                    0,
                    InOutCode::SharingViolation,
                    {{FailureKind::FormatFailure, "Invalid numeric input"},
                     {FailureKind::OpenFailure, "I/O error 32"}},
                    "12*" + Previous.substr(3),
                    0},
        // Row 3 begins at byte 38: its first two numbers are read, and the
        // read of its third fails.
        FailureCase{"ReadFailsMidFile",
                    ExampleFile,
                    testing::FailAt::Read,
                    42,
                    InOutCode::LockViolation,
                    {{FailureKind::FormatFailure, "I/O error 33"}},
                    ExampleCellsThen(20, "*"),
                    7},
        // "12" of "123" was read: a valid number so far, so the read's own code stands.
        FailureCase{"ReadFailsInNumber",
                    "1 2 123 4",
                    testing::FailAt::Read,
                    6,
                    1005,
                    {{FailureKind::FormatFailure, "I/O error 1005"}},
                    "12*" + Previous.substr(3),
                    0},
        // "5." of "5.0" is no number: the invalid number replaces the read's code.
        FailureCase{"ReadFailsAfterBadStart",
                    "1 2 5.0 4",
                    testing::FailAt::Read,
                    6,
                    1005,
                    {{FailureKind::FormatFailure, "Invalid numeric input"}},
                    "12*" + Previous.substr(3),
                    0},
        // The blank after the last number is read; the skip that follows
        // meets the failure.
        FailureCase{"ReadFailsInLastSkip",
                    ExampleFile.substr(0, ExampleFile.size() - 2) + " ",
                    testing::FailAt::Read,
                    ExampleFile.size(),
                    1005,
                    {{FailureKind::FormatFailure, "I/O error 1005"}},
                    ExampleCells,
                    28},
        // After the line end of row 9 nothing more is read, so a read that
        // would fail there is never made.
        FailureCase{"NoReadAfterLastRow",
                    Repeat(RowOfNines, 9),
                    testing::FailAt::Read,
                    9 * RowOfNines.size(),
                    1005,
                    {},
                    std::string(81, '9'),
                    0},
        // A Ctrl-Z ends the data before the failing byte is reached.
        FailureCase{"CtrlZBeforeFailingByte",
                    "1 2\x1A 3 4 5",
                    testing::FailAt::Read,
                    8,
                    1005,
                    {},
                    "12" + std::string(79, '.'),
                    79}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Two loads at once, as digitwin's worker thread runs one while another
// input is read: a failure belongs to the load it happened in, so the load of
// a bad file fails every time and the load of a good file never does.
TEST(ConcurrentLoads, FailuresStayApart) {
    constexpr int Loads = 2000;
    const auto loadRepeatedly = [](const std::string& bytes, int& unexpected) {
        const bool bad = bytes.front() == 'x';
        testing::MemoryFile file{bytes};
        for (int i = 0; i < Loads; ++i) {
            GameState game;
            bool gameActive = false;
            int reports = 0;
            LoadPuzzle(
                "puzzle.txt", game, gameActive,
                [&reports](FailureKind, const std::string&, const std::string&) { ++reports; },
                file.Access());
            if (reports != (bad ? 1 : 0) || gameActive != (bad ? 0 : 1)) {
                ++unexpected;
            }
        }
    };
    int unexpectedBad = 0;
    int unexpectedGood = 0;
    std::thread badLoads(loadRepeatedly, "x " + ExampleFile, std::ref(unexpectedBad));
    std::thread goodLoads(loadRepeatedly, ExampleFile, std::ref(unexpectedGood));
    badLoads.join();
    goodLoads.join();
    EXPECT_EQ(unexpectedBad, 0);
    EXPECT_EQ(unexpectedGood, 0);
}

}  // namespace
}  // namespace digit
