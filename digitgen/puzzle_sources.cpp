// SPDX-License-Identifier: MIT
#include "puzzle_sources.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "file_access.h"
#include "in_out_error.h"
#include "load_outcome.h"
#include "puzzle_reader.h"
#include "system_folders.h"
#include "system_io.h"
#include "text_input.h"
#include "wildcards.h"

namespace digitgen {

namespace {

constexpr std::size_t ReadSize = 64 * 1024;
// The bytes kept to find the line of a failure of the games' reader: that
// reader stops at the first token it cannot take, so a failure beyond this
// lies after a very long stretch of blanks, and its line stays unknown.
constexpr std::size_t KeptForLines = 16 * 1024 * 1024;

// Feeds every byte that the games' reader reads, and then the rest of the
// file before it is closed, to the collection reader.
struct TeeAccess {
    CollectionReader* reader = nullptr;
    std::string kept;
    bool keptAll = true;
    int drainFailure = 0;  // a failure while reading what the games left
    // Called when the games' reader has ended, before the rest is read.
    std::function<void()> gamesRead;

    void Take(const char* bytes, std::size_t size) {
        reader->Feed(std::string_view(bytes, size));
        if (keptAll && kept.size() + size <= KeptForLines) {
            kept.append(bytes, size);
        } else {
            keptAll = false;  // what is kept is still the file's start
        }
    }

    static int Open(void* /*context*/, const std::string& path, digit::sys::OpenFile& file) {
        return digit::SystemFileAccess().open(nullptr, path, file);
    }

    static std::ptrdiff_t Read(void* context, digit::sys::FileHandle handle, char* buffer,
                               std::size_t size, int& failure) {
        const std::ptrdiff_t got = digit::sys::ReadSome(handle, buffer, size, failure);
        if (got > 0) {
            static_cast<TeeAccess*>(context)->Take(buffer, static_cast<std::size_t>(got));
        }
        return got;
    }

    static int Close(void* context, const digit::sys::OpenFile& file) {
        auto& self = *static_cast<TeeAccess*>(context);
        if (self.gamesRead) {
            self.gamesRead();
        }
        std::vector<char> buffer(ReadSize);
        for (;;) {
            int failure = 0;
            const std::ptrdiff_t got =
                digit::sys::ReadSome(file.handle, buffer.data(), buffer.size(), failure);
            if (got < 0) {
                self.drainFailure = failure;
                break;
            }
            if (got == 0) {
                break;
            }
            self.reader->Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        }
        return digit::SystemFileAccess().close(nullptr, file);
    }
};

// Bytes from memory, for running the games' reader a second time.
struct MemorySource {
    std::string_view bytes;
    std::size_t delivered = 0;
    std::size_t lastStart = 0;  // where the last piece handed out began

    static std::ptrdiff_t Read(void* context, char* buffer, std::size_t size, int& /*failure*/) {
        auto& self = *static_cast<MemorySource*>(context);
        const std::size_t count = std::min(size, self.bytes.size() - self.delivered);
        std::copy_n(self.bytes.data() + self.delivered, count, buffer);
        self.lastStart = self.delivered;
        self.delivered += count;
        return static_cast<std::ptrdiff_t>(count);
    }
};

// The line at which the games' reader fails over these bytes; 0 when it
// does not fail on them.
LineNumber FailureLine(std::string_view bytes) {
    MemorySource memory{bytes};
    auto input = std::make_unique<digit::TextInput>(digit::ByteSource{MemorySource::Read, &memory});
    digit::Board board{};
    digit::EmptyCount empty = 0;
    try {
        digit::ReadBoard(board, empty, *input);
    } catch (const digit::EInOutError&) {
        const std::size_t consumed = std::min(bytes.size(), memory.lastStart + input->position);
        return 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(consumed),
                              '\n');
    }
    return 0;
}

bool ReadStream(const std::string& name, digit::sys::FileHandle handle, CollectionReader& reader) {
    std::vector<char> buffer(ReadSize);
    for (;;) {
        int failure = 0;
        const std::ptrdiff_t got =
            digit::sys::ReadSome(handle, buffer.data(), buffer.size(), failure);
        if (got < 0) {
            Error(name + ": " + digit::InOutMessage(failure));
            return false;
        }
        if (got == 0) {
            return true;
        }
        reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
}

bool ReadAsTheGamesDo(const std::string& path, CollectionReader& reader, GamesView& games,
                      const std::function<void()>& gamesRead) {
    TeeAccess tee;
    tee.reader = &reader;
    const digit::FileAccess access{TeeAccess::Open, TeeAccess::Read, TeeAccess::Close, &tee};
    digit::GameState game;
    bool gameActive = false;
    bool openFailed = false;
    bool headTaken = false;
    games = GamesView{};
    // The games' outcome is known once their reader has ended: a format
    // failure has been reported, and only the close can still fail, which
    // makes the whole read fail. What is kept of the head is handed over
    // then, and nothing more is kept of the rest.
    tee.gamesRead = [&] {
        games.loaded = gameActive;
        games.board = game.board();
        games.head = std::move(tee.kept);
        tee.kept.clear();
        tee.keptAll = false;
        headTaken = true;
        if (gamesRead) {
            gamesRead();
        }
    };
    digit::LoadPuzzle(
        path, game, gameActive,
        [&](digit::FailureKind kind, const std::string& kindName, const std::string& message) {
            const std::string words =
                std::string(digit::LoadFailurePrefix(kind)) + kindName + ": " + message;
            if (kind == digit::FailureKind::FormatFailure) {
                games.failure = words;
                games.failureLine = tee.keptAll ? FailureLine(tee.kept) : 0;
            } else {
                // Opening failed, or closing did: the file was changed while
                // it was read, so nothing read from it can be trusted.
                Error(SourceName(path) + ": " + words);
                openFailed = true;
            }
        },
        access);
    if (openFailed) {
        return false;
    }
    if (tee.drainFailure != 0) {
        Error(SourceName(path) + ": " + digit::InOutMessage(tee.drainFailure));
        return false;
    }
    games.loaded = gameActive;
    games.board = game.board();
    if (!headTaken) {
        games.head = std::move(tee.kept);
    }
    return true;
}

}  // namespace

std::string_view LineText(std::string_view bytes, LineNumber line) {
    std::size_t start = 0;
    for (LineNumber k = 1; k < line; ++k) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            return {};
        }
        start = end + 1;
    }
    std::string_view text = bytes.substr(std::min(start, bytes.size()));
    text = text.substr(0, text.find('\n'));
    if (text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string SourceName(const std::string& operand) {
    return operand == "-" ? "standard input" : PrintableName(operand);
}

bool ReadPuzzles(const std::string& operand,
                 const std::function<void(const CollectedPuzzle& puzzle)>& take,
                 ProblemList& problems, GamesView* games, const std::function<void()>& gamesRead) {
    const std::string name = SourceName(operand);
    if (digit::sys::ProgramExpandsWildcards() &&
        IsUnmatchedWildcard(operand, SystemFolderSearch())) {
        Error("no file matches " + operand);
        return false;
    }
    bool anything = false;  // a puzzle or a problem came of it
    CollectionReader reader(
        [&](const CollectedPuzzle& puzzle) {
            anything = true;
            take(puzzle);
        },
        [&](LineNumber line, const std::string& message) {
            anything = true;
            problems.Add(name + ":" + std::to_string(line) + ": " + message);
        });
    bool readable = true;
    if (operand == "-") {
        readable = ReadStream(name, digit::sys::StandardInput(), reader);
    } else if (games != nullptr) {
        readable = ReadAsTheGamesDo(operand, reader, *games, gamesRead);
    } else {
        digit::sys::OpenFile file;
        if (const int failure = digit::sys::OpenForSharedReading(operand, file); failure != 0) {
            Error(name + ": " + digit::InOutMessage(failure));
            return false;
        }
        readable = ReadStream(name, file.handle, reader);
        if (const int failure = digit::sys::Close(file); failure != 0) {
            // Changed while it was read, for one: what was read cannot be trusted.
            Error(name + ": " + digit::InOutMessage(failure));
            readable = false;
        }
    }
    if (readable) {
        reader.Finish();
        // A source that gave nothing at all is said to, so that an empty
        // file or an empty pipe is not taken for a collection that was read.
        // The games read such a file as an empty board, which grade shows.
        if (!anything && (games == nullptr || operand == "-")) {
            problems.Add(name + ": no puzzle in it");
        }
    }
    return readable;
}

}  // namespace digitgen
