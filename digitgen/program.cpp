// SPDX-License-Identifier: MIT
#include "program.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string_view>

#include "generator.h"
#include "grading.h"
#include "in_out_error.h"
#include "progress.h"
#include "puzzle_reader.h"
#include "puzzle_text.h"
#include "sheet.h"
#include "system_io.h"

#ifndef DIGIT_VERSION
#define DIGIT_VERSION "unknown"
#endif

namespace digitgen {

namespace {

namespace fs = std::filesystem;

const char* const MainHelp =
    "Usage: digitgen COMMAND [OPTION]... [FILE]...\n"
    "Make, grade, convert and print Sudoku puzzles for the digit games.\n"
    "\n"
    "Commands:\n"
    "  make      make puzzles with exactly one solution, of a grade\n"
    "  grade     tell the solutions, grade and dead ends of puzzle files\n"
    "  convert   one-line puzzles (81 characters) to puzzle files, and back\n"
    "  sheet     lay puzzle files out on a printable PDF worksheet\n"
    "\n"
    "Grades, by the techniques of the game:\n"
    "  easy      the game's auto-fill of single candidates solves it alone\n"
    "  medium    it also needs hidden singles (a digit with one free cell left\n"
    "            in a row, column or box), the auto-fill run after each\n"
    "  hard      it needs a step beyond hidden singles\n"
    "\n"
    "  -h, --help     show this help, or with a command that command's help\n"
    "      --version  show the version\n"
    "\n"
    "Exit status: 0 on success, 1 when a file could not be read or written,\n"
    "2 when the command line is wrong.\n";

const char* const MakeHelp =
    "Usage: digitgen make [--grade easy|medium|hard] [--count N] [--seed S]\n"
    "                     [--symmetric] [--out DIR [--force]]\n"
    "Make N puzzles (default 1) of the grade (default medium), each with exactly\n"
    "one solution, in the game's file format: nine lines of nine numbers, 0 for\n"
    "an empty cell, lines ending in CR LF.\n"
    "\n"
    "  --grade G     easy, medium or hard\n"
    "  --count N     how many puzzles, 1 to 100000\n"
    "  --seed S      a number 0 to 18446744073709551615; the same seed gives the\n"
    "                same puzzles on every platform (default: a random seed)\n"
    "  --symmetric   givens in pairs that a half turn of the board maps onto\n"
    "                each other, as puzzle books print them\n"
    "  --out DIR     write GRADE-01.txt, GRADE-02.txt, ... into DIR (made when\n"
    "                missing) instead of writing the puzzles to standard output,\n"
    "                where a blank line separates them\n"
    "  --force       replace files that already exist in DIR\n";

const char* const GradeHelp =
    "Usage: digitgen grade FILE...\n"
    "Read each puzzle file as the games read it and print a line for it: the\n"
    "file, its empty cells, its number of solutions (0, 1 or many), its grade\n"
    "(with the hidden-single moves of a medium puzzle; none without exactly\n"
    "one solution) and the first cell that is a dead end from the start.\n";

const char* const ConvertHelp =
    "Usage: digitgen convert [--out DIR [--force]] [FILE]...\n"
    "       digitgen convert --to-line FILE...\n"
    "Read one-line puzzles, one a line: 81 characters, 1 to 9 for a given and\n"
    "'.' or '0' for an empty cell, from the files or standard input (no FILE,\n"
    "or -). Write them as puzzle files: to standard output, a blank line between\n"
    "them, or as puzzle-01.txt, puzzle-02.txt, ... into DIR. Blank lines are\n"
    "skipped; a wrong line is reported with its number and the rest converted.\n"
    "\n"
    "  --to-line     the other way: puzzle files, read as the games read them,\n"
    "                to one line each on standard output, '.' for an empty cell\n"
    "  --out DIR     write numbered puzzle files into DIR (made when missing)\n"
    "  --force       replace files that already exist in DIR\n";

void Error(const std::string& message) {
    std::fprintf(stderr, "digitgen: %s\n", message.c_str());
}

int UsageError(const std::string& message) {
    Error(message);
    std::fputs("Try 'digitgen --help' for more information.\n", stderr);
    return ExitUsage;
}

// Writes to standard output; a failure (such as a pipe closed by its reader)
// is reported, and the caller stops instead of making what nobody reads.
bool Write(std::string_view text) {
    if (digit::sys::WriteStandardOutput(text.data(), text.size())) {
        return true;
    }
    Error("standard output: cannot write");
    return false;
}

// The options of a command: "--name value", "--name=value" or a flag.
class Options {
  public:
    explicit Options(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    // Takes the options among the arguments, leaving the operands. Gives a
    // usage message for an unknown option or a missing value.
    std::optional<std::string> Parse(const std::vector<std::string>& withValue,
                                     const std::vector<std::string>& flags) {
        bool operandsOnly = false;
        for (std::size_t k = 0; k < arguments_.size(); ++k) {
            const std::string& argument = arguments_[k];
            if (operandsOnly || argument == "-" || !argument.starts_with("-")) {
                operands_.push_back(argument);
                continue;
            }
            if (argument == "--") {
                operandsOnly = true;
                continue;
            }
            if (argument == "-h" || argument == "--help") {
                help_ = true;
                continue;
            }
            const std::size_t equals = argument.find('=');
            const std::string name = argument.substr(0, equals);
            if (std::find(withValue.begin(), withValue.end(), name) != withValue.end()) {
                if (equals != std::string::npos) {
                    values_.emplace_back(name, argument.substr(equals + 1));
                } else if (k + 1 < arguments_.size()) {
                    values_.emplace_back(name, arguments_[++k]);
                } else {
                    return "option '" + name + "' needs a value";
                }
            } else if (equals == std::string::npos &&
                       std::find(flags.begin(), flags.end(), name) != flags.end()) {
                values_.emplace_back(name, "");
            } else {
                return "unknown option '" + argument + "'";
            }
        }
        return std::nullopt;
    }

    bool Help() const { return help_; }
    bool Has(const std::string& name) const { return Value(name).has_value(); }
    // The last value given for the option.
    std::optional<std::string> Value(const std::string& name) const {
        std::optional<std::string> found;
        for (const auto& [key, value] : values_) {
            if (key == name) {
                found = value;
            }
        }
        return found;
    }
    const std::vector<std::string>& Operands() const { return operands_; }

  private:
    std::vector<std::string> arguments_;
    std::vector<std::pair<std::string, std::string>> values_;
    std::vector<std::string> operands_;
    bool help_ = false;
};

// A whole decimal number within 0..max, nothing else.
std::optional<std::uint64_t> ParseCount(const std::string& text, std::uint64_t max) {
    if (text.empty() || text.size() > 20) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digitValue = static_cast<std::uint64_t>(c - '0');
        if (value > (max - digitValue) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digitValue;
    }
    return value;
}

fs::path PathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string NumberedName(const std::string& stem, std::size_t number, std::size_t total) {
    std::string digits = std::to_string(number);
    const std::size_t width = std::max<std::size_t>(2, std::to_string(total).size());
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return stem + "-" + digits + ".txt";
}

// Numbered files in a folder: the folder is made when missing, and no file
// that exists is replaced unless replacing was asked for.
class NumberedFiles {
  public:
    NumberedFiles(std::string folder, std::string stem, std::size_t total, bool replace)
        : folder_(std::move(folder)), stem_(std::move(stem)), total_(total), replace_(replace) {}

    // Makes the folder and checks the names before anything is made.
    bool Prepare() {
        std::error_code error;
        fs::create_directories(PathOf(folder_), error);
        if (error) {
            Error(folder_ + ": " + error.message());
            return false;
        }
        if (!fs::is_directory(PathOf(folder_), error)) {
            Error(folder_ + ": Not a directory");
            return false;
        }
        if (replace_) {
            return true;
        }
        for (std::size_t number = 1; number <= total_; ++number) {
            const fs::path path = PathOf(folder_) / NumberedName(stem_, number, total_);
            if (fs::exists(path, error)) {
                Error(Utf8Of(path) + ": File exists; --force replaces it");
                return false;
            }
        }
        return true;
    }

    bool Write(std::size_t number, const std::string& text) const {
        const fs::path path = PathOf(folder_) / NumberedName(stem_, number, total_);
        errno = 0;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            const int cause = errno;
            Error(Utf8Of(path) + ": cannot write the file" +
                  (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string()));
            return false;
        }
        return true;
    }

  private:
    std::string folder_;
    std::string stem_;
    std::size_t total_;
    bool replace_;
};

// ---- make ------------------------------------------------------------------

int RunMake(const std::vector<std::string>& arguments) {
    Options options(arguments);
    if (auto problem =
            options.Parse({"--grade", "--count", "--seed", "--out"}, {"--symmetric", "--force"})) {
        return UsageError("make: " + *problem);
    }
    if (options.Help()) {
        return Write(MakeHelp) ? ExitSuccess : ExitFailure;
    }
    if (!options.Operands().empty()) {
        return UsageError("make: unexpected argument '" + options.Operands().front() + "'");
    }
    MakeRequest request;
    if (auto name = options.Value("--grade")) {
        const std::optional<Grade> grade = GradeFromName(*name);
        if (!grade) {
            return UsageError("make: unknown grade '" + *name + "' (easy, medium or hard)");
        }
        request.grade = *grade;
    }
    std::uint64_t count = 1;
    if (auto text = options.Value("--count")) {
        const std::optional<std::uint64_t> value = ParseCount(*text, 100000);
        if (!value || *value == 0) {
            return UsageError("make: --count needs a number 1 to 100000, not '" + *text + "'");
        }
        count = *value;
    }
    if (auto text = options.Value("--seed")) {
        const std::optional<std::uint64_t> value = ParseCount(*text, UINT64_MAX);
        if (!value) {
            return UsageError("make: --seed needs a number 0 to 18446744073709551615, not '" +
                              *text + "'");
        }
        request.seed = *value;
    } else {
        std::random_device device;
        request.seed =
            (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    request.symmetric = options.Has("--symmetric");
    const std::optional<std::string> folder = options.Value("--out");
    if (options.Has("--force") && !folder) {
        return UsageError("make: --force only goes with --out");
    }

    std::optional<NumberedFiles> files;
    if (folder) {
        files.emplace(*folder, GradeName(request.grade), count, options.Has("--force"));
        if (!files->Prepare()) {
            return ExitFailure;
        }
    }
    // Puzzles shown on the console itself are their own progress.
    ProgressBar progress(std::string("making ") + GradeName(request.grade) + " puzzles",
                         static_cast<long long>(count),
                         files || !digit::sys::StandardOutputIsConsole());
    for (std::uint64_t index = 0; index < count; ++index) {
        const std::string text = PuzzleFileText(MakePuzzle(request, index));
        if (files) {
            if (!files->Write(index + 1, text)) {
                return ExitFailure;
            }
        } else if (!Write(index == 0 ? text : "\r\n" + text)) {
            return ExitFailure;
        }
        progress.Update(static_cast<long long>(index + 1));
    }
    return ExitSuccess;
}

// ---- grade -----------------------------------------------------------------

// Loads a puzzle file with the games' own reader; a failure is reported on
// standard error with the games' own words.
bool LoadWithReport(const std::string& path, digit::Board& board) {
    digit::GameState game;
    std::uint8_t gameActive = 0;
    digit::LoadPuzzle(
        path, game, gameActive,
        [&path](digit::FailureKind kind, const std::string& kindName, const std::string& message) {
            Error(path + ": " +
                  (kind == digit::FailureKind::OpenFailure ? "Input file open error! "
                                                           : "Input file format error! ") +
                  kindName + ": " + message);
        });
    board = game.board;
    return gameActive == 1;
}

std::string AssessmentLine(const std::string& path, const Assessment& assessment) {
    std::string line =
        path + ": empty " + std::to_string(assessment.emptyCells) + ", solutions " +
        (assessment.solutions > 1 ? std::string("many") : std::to_string(assessment.solutions)) +
        ", grade " + GradeText(assessment) + ", dead end ";
    if (assessment.deadEndRow == 0) {
        line += "none";
    } else {
        line += "at (" + std::to_string(assessment.deadEndRow) + ", " +
                std::to_string(assessment.deadEndColumn) + ")";
    }
    return line + "\n";
}

int RunGrade(const std::vector<std::string>& arguments) {
    Options options(arguments);
    if (auto problem = options.Parse({}, {})) {
        return UsageError("grade: " + *problem);
    }
    if (options.Help()) {
        return Write(GradeHelp) ? ExitSuccess : ExitFailure;
    }
    if (options.Operands().empty()) {
        return UsageError("grade: no puzzle file given");
    }
    int status = ExitSuccess;
    for (const std::string& path : options.Operands()) {
        digit::Board board{};
        if (!LoadWithReport(path, board)) {
            status = ExitFailure;
            continue;
        }
        if (!Write(AssessmentLine(path, Assess(board)))) {
            return ExitFailure;
        }
    }
    return status;
}

// ---- convert ---------------------------------------------------------------

// Reads the one-line puzzles of one source, line by line, keeping at most
// the start of an overlong line. Gives false when the source could not be
// read; wrong lines only add to problems.
constexpr std::size_t LineKept = 1024;

bool ReadOneLineSource(const std::string& name, digit::sys::FileHandle handle,
                       std::vector<digit::Board>& boards, bool& problems) {
    std::string line;
    std::size_t length = 0;
    int lineNumber = 0;
    auto finishLine = [&] {
        ++lineNumber;
        const OneLine parsed = ParseOneLine(line, length);
        if (parsed.kind == OneLine::Kind::Puzzle) {
            boards.push_back(parsed.board);
        } else if (parsed.kind == OneLine::Kind::Problem) {
            Error(name + ":" + std::to_string(lineNumber) + ": " + parsed.problem);
            problems = true;
        }
        line.clear();
        length = 0;
    };
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        int failure = 0;
        const std::ptrdiff_t got =
            digit::sys::ReadSome(handle, buffer.data(), buffer.size(), failure);
        if (got < 0) {
            Error(name + ": " + digit::InOutMessage(failure));
            return false;
        }
        if (got == 0) {
            break;
        }
        for (std::ptrdiff_t k = 0; k < got; ++k) {
            const char c = buffer[static_cast<std::size_t>(k)];
            if (c == '\n') {
                finishLine();
            } else {
                if (line.size() < LineKept) {
                    line += c;
                }
                ++length;
            }
        }
    }
    if (length > 0) {
        finishLine();
    }
    return true;
}

int RunToLine(const std::vector<std::string>& files) {
    int status = ExitSuccess;
    for (const std::string& path : files) {
        digit::Board board{};
        if (!LoadWithReport(path, board)) {
            status = ExitFailure;
            continue;
        }
        if (!Write(OneLineText(board) + "\n")) {
            return ExitFailure;
        }
    }
    return status;
}

int RunConvert(const std::vector<std::string>& arguments) {
    Options options(arguments);
    if (auto problem = options.Parse({"--out"}, {"--to-line", "--force"})) {
        return UsageError("convert: " + *problem);
    }
    if (options.Help()) {
        return Write(ConvertHelp) ? ExitSuccess : ExitFailure;
    }
    const std::optional<std::string> folder = options.Value("--out");
    if (options.Has("--to-line")) {
        if (folder || options.Has("--force")) {
            return UsageError("convert: --to-line writes to standard output only");
        }
        if (options.Operands().empty()) {
            return UsageError("convert: --to-line needs puzzle files");
        }
        return RunToLine(options.Operands());
    }
    if (options.Has("--force") && !folder) {
        return UsageError("convert: --force only goes with --out");
    }

    std::vector<std::string> sources = options.Operands();
    if (sources.empty()) {
        sources.emplace_back("-");
    }
    std::vector<digit::Board> boards;
    bool problems = false;
    bool unreadable = false;
    for (const std::string& source : sources) {
        if (source == "-") {
            unreadable |=
                !ReadOneLineSource("standard input", digit::sys::StandardInput(), boards, problems);
            continue;
        }
        digit::sys::OpenFile file;
        if (const int failure = digit::sys::OpenForSharedReading(source, file); failure != 0) {
            Error(source + ": " + digit::InOutMessage(failure));
            unreadable = true;
            continue;
        }
        unreadable |= !ReadOneLineSource(source, file.handle, boards, problems);
        if (const int failure = digit::sys::Close(file); failure != 0) {
            // Changed while it was read, for one: what was read cannot be trusted.
            Error(source + ": " + digit::InOutMessage(failure));
            unreadable = true;
        }
    }

    if (folder) {
        NumberedFiles files(*folder, "puzzle", boards.size(), options.Has("--force"));
        if (!boards.empty() && !files.Prepare()) {
            return ExitFailure;
        }
        for (std::size_t k = 0; k < boards.size(); ++k) {
            if (!files.Write(k + 1, PuzzleFileText(boards[k]))) {
                return ExitFailure;
            }
        }
    } else {
        for (std::size_t k = 0; k < boards.size(); ++k) {
            if (!Write(k == 0 ? PuzzleFileText(boards[k]) : "\r\n" + PuzzleFileText(boards[k]))) {
                return ExitFailure;
            }
        }
    }
    return problems || unreadable ? ExitFailure : ExitSuccess;
}

// ---- sheet -----------------------------------------------------------------

const char* const SheetHelp =
    "Usage: digitgen sheet FILE... --out SHEET.pdf [--per-page 2|4] [--answers]\n"
    "Lay the puzzle files out as a printable worksheet: A4 pages of two or four\n"
    "puzzles (default four), each with its file name and grade, in the game's\n"
    "font, with thick lines around the 3x3 boxes.\n"
    "\n"
    "  --out FILE      the PDF to write (replaced when it exists)\n"
    "  --per-page N    2 or 4 puzzles a page\n"
    "  --answers       add pages with the solutions, nine a page\n";

int RunSheet(const std::vector<std::string>& arguments) {
    Options options(arguments);
    if (auto problem = options.Parse({"--out", "--per-page"}, {"--answers"})) {
        return UsageError("sheet: " + *problem);
    }
    if (options.Help()) {
        return Write(SheetHelp) ? ExitSuccess : ExitFailure;
    }
    if (options.Operands().empty()) {
        return UsageError("sheet: no puzzle file given");
    }
    const std::optional<std::string> out = options.Value("--out");
    if (!out || out->empty()) {
        return UsageError("sheet: --out SHEET.pdf is needed");
    }
    SheetOptions sheet;
    if (auto perPage = options.Value("--per-page")) {
        if (*perPage != "2" && *perPage != "4") {
            return UsageError("sheet: --per-page is 2 or 4, not '" + *perPage + "'");
        }
        sheet.perPage = *perPage == "2" ? 2 : 4;
    }
    sheet.answers = options.Has("--answers");

    std::vector<SheetPuzzle> puzzles;
    bool failed = false;
    for (const std::string& path : options.Operands()) {
        std::error_code error;
        if (fs::equivalent(PathOf(path), PathOf(*out), error)) {
            Error(*out + ": not written, since it is the puzzle file " + path);
            return ExitFailure;
        }
        SheetPuzzle puzzle;
        if (!LoadWithReport(path, puzzle.board)) {
            failed = true;
            continue;
        }
        puzzle.name = Utf8Of(PathOf(path).filename());
        puzzle.assessment = Assess(puzzle.board);
        puzzles.push_back(puzzle);
    }
    if (failed) {
        Error(*out + ": not written, since a puzzle could not be read");
        return ExitFailure;
    }
    std::string error;
    if (!WriteSheet(*out, puzzles, sheet, error)) {
        Error(*out + ": " + error);
        return ExitFailure;
    }
    return ExitSuccess;
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return UsageError("no command given");
    }
    const std::string& command = arguments.front();
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "-h" || command == "--help" || command == "help") {
        return Write(MainHelp) ? ExitSuccess : ExitFailure;
    }
    if (command == "--version") {
        return Write("digitgen (digit) " DIGIT_VERSION "\n") ? ExitSuccess : ExitFailure;
    }
    if (command == "make") {
        return RunMake(rest);
    }
    if (command == "grade") {
        return RunGrade(rest);
    }
    if (command == "convert") {
        return RunConvert(rest);
    }
    if (command == "sheet") {
        return RunSheet(rest);
    }
    return UsageError("unknown command '" + command + "'");
}

}  // namespace digitgen
