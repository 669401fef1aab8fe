// SPDX-License-Identifier: MIT
#include "puzzle_reader.h"

#include <array>
#include <exception>

#include "contract.h"
#include "in_out_error.h"

namespace digit {

namespace {

void ReportCurrentError(const ReportAction& report, FailureKind kind) {
    const ErrorDescription error = DescribeError(std::current_exception());
    report(kind, error.kindName, error.message);
}

// The cell of a one-digit number.
constexpr std::array<Cell, 10> DigitCell = {EmptyCell, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Reads the open file through the file access that opened it.
struct FileReader {
    const FileAccess& files;
    sys::FileHandle handle;

    static std::ptrdiff_t Read(void* context, char* buffer, std::size_t size, int& failure) {
        const auto& self = *static_cast<const FileReader*>(context);
        return self.files.read(self.files.context, self.handle, buffer, size, failure);
    }
};

// An input lent to the file for as long as this lives; then it reads its
// own source again, from the start, as if nothing had been read.
class LentInput {
  public:
    LentInput(TextInput& input, ByteSource file) : input_(input), own_(input.source) {
        DIGIT_ASSERT(input.filled == 0 && !input.ended && input.pendingFailure == 0);
        Restart(input_, file);
    }
    ~LentInput() { Restart(input_, own_); }
    LentInput(const LentInput&) = delete;
    LentInput& operator=(const LentInput&) = delete;

  private:
    TextInput& input_;
    ByteSource own_;
};

// An open or a close gives its failure code at once; it belongs to this load
// alone and is raised as the reads' failures are.
void RaiseIfFailed(int code) {
    if (code != 0) {
        throw EInOutError(code);
    }
}

}  // namespace

void ReadBoard(Board& board, EmptyCount& emptyCount, TextInput& input) {
    // The read position and the count are kept here and handed back before
    // anything that may read more or fail, so that the board's stores never
    // make them be fetched again.
    EmptyCount empty = 0;
    std::size_t position = input.position;
    // The cells in board order, (1, 1) to (9, 9): an index that cannot leave
    // the board, so no assertion build checks it on this hot path.
    std::size_t index = 0;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            Cell& cell = board[index++];
            unsigned digit = 0;
            if (ReadShortNumber(input.buffer.data(), position, input.filled, digit)) {
                cell = DigitCell[digit];
                empty = static_cast<EmptyCount>(empty + (digit == 0 ? 1 : 0));
                continue;
            }
            input.position = position;
            emptyCount = empty;
            const std::int32_t number = ReadNumber(input);
            CheckInput(input);
            position = input.position;
            // Only 1..9 is a digit; 257 is not 1 in disguise but "not a digit".
            if (number >= 1 && number <= 9) {
                cell = static_cast<Cell>(number);
            } else {
                cell = EmptyCell;
                ++empty;
            }
        }
        if (SkipShortLine(input.buffer.data(), position, input.filled)) {
            continue;
        }
        input.position = position;
        emptyCount = empty;
        SkipLine(input);
        CheckInput(input);
        position = input.position;
    }
    input.position = position;
    emptyCount = empty;
}

void LoadPuzzle(const std::string& path, GameState& game, bool& gameActive,
                const ReportAction& report, const FileAccess& files) {
    TextInput input(ByteSource{});  // its buffer is touched only as far as the file fills it
    LoadPuzzle(path, game, gameActive, report, files, input);
}

void LoadPuzzle(const std::string& path, GameState& game, bool& gameActive,
                const ReportAction& report, const FileAccess& files, TextInput& unread) {
    gameActive = true;
    sys::OpenFile file;
    try {
        RaiseIfFailed(files.open(files.context, path, file));
    } catch (...) {
        ReportCurrentError(report, FailureKind::OpenFailure);
        gameActive = false;
        return;
    }
    // Read into a copy, which the game takes whole, its caches rebuilt,
    // whether the read ended or failed part way.
    Board board = game.board();
    EmptyCount emptyCount = game.emptyCount();
    try {
        FileReader reader{files, file.handle};
        const LentInput lent(unread, ByteSource{FileReader::Read, &reader});
        ReadBoard(board, emptyCount, unread);
    } catch (...) {
        ReportCurrentError(report, FailureKind::FormatFailure);
        gameActive = false;
    }
    game.ReplaceBoard(board, emptyCount);
    try {
        // Also fails when the file was changed while it was read.
        RaiseIfFailed(files.close(files.context, file));
    } catch (...) {
        ReportCurrentError(report, FailureKind::OpenFailure);
        gameActive = false;
    }
}

}  // namespace digit
