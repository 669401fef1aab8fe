// SPDX-License-Identifier: MIT
// digitgen convert: one-line puzzles to puzzle files, and back.
#include <cstddef>
#include <optional>

#include "command_line.h"
#include "commands.h"
#include "in_out_error.h"
#include "messages.h"
#include "output_files.h"
#include "puzzle_loading.h"
#include "puzzle_text.h"
#include "system_io.h"

namespace digitgen {

namespace {

const char* const Help =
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
        if (!WriteOut(OneLineText(board) + "\n", status)) {
            return status;
        }
    }
    return status;
}

int Run(const std::vector<std::string>& arguments) {
    CommandLine options;
    if (auto problem = options.Parse(arguments, {"--out"}, {"--to-line", "--force"})) {
        return UsageError("convert: " + *problem);
    }
    if (options.Help()) {
        return WriteAll(Help);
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
        const NumberedFiles files(*folder, "puzzle", boards.size(), options.Has("--force"));
        if (!boards.empty() && !files.Prepare()) {
            return ExitFailure;
        }
        for (std::size_t k = 0; k < boards.size(); ++k) {
            if (!files.Write(k + 1, PuzzleFileText(boards[k]))) {
                return ExitFailure;
            }
        }
    } else {
        int status = problems || unreadable ? ExitFailure : ExitSuccess;
        for (std::size_t k = 0; k < boards.size(); ++k) {
            if (!WriteOut(k == 0 ? PuzzleFileText(boards[k]) : "\r\n" + PuzzleFileText(boards[k]),
                          status)) {
                return status;
            }
        }
    }
    return problems || unreadable ? ExitFailure : ExitSuccess;
}

}  // namespace

Command ConvertCommand() {
    return {"convert", "one-line puzzles (81 characters) to puzzle files, and back", Help, Run};
}

}  // namespace digitgen
