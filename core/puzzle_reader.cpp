#include "puzzle_reader.h"

#include <exception>

#include "in_out_error.h"

namespace digit {

namespace {

void ReportCurrentError(const ReportAction& report, FailureKind kind) {
    const ErrorDescription error = DescribeError(std::current_exception());
    report(kind, error.kindName, error.message);
}

void RaiseIfFailed(int code) {
    if (code != 0) {
        SetPendingFailure(code);
    }
    CheckInput();
}

}  // namespace

void ReadBoard(Board& board, EmptyCount& emptyCount, TextInput& input) {
    emptyCount = 0;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const std::int32_t number = ReadNumber(input);
            CheckInput();
            // Only 1..9 is a digit; 257 is not 1 in disguise but "not a digit".
            Cell& cell = board[CellIndex(row, column)];
            if (number >= 1 && number <= 9) {
                cell = static_cast<Cell>(number);
            } else {
                cell = EmptyCell;
                ++emptyCount;
            }
        }
        SkipLine(input);
        CheckInput();
    }
}

void LoadPuzzle(const std::string& path, GameState& game, std::uint8_t& gameActive,
                const ReportAction& report) {
    gameActive = 1;
    sys::FileHandle handle = 0;
    try {
        RaiseIfFailed(sys::OpenForSharedReading(path, handle));
    } catch (...) {
        ReportCurrentError(report, FailureKind::OpenFailure);
        gameActive = 0;
        return;
    }
    try {
        TextInput input(SystemByteSource(handle));
        ReadBoard(game.board, game.emptyCount, input);
    } catch (...) {
        ReportCurrentError(report, FailureKind::FormatFailure);
        gameActive = 0;
    }
    try {
        RaiseIfFailed(sys::Close(handle));
    } catch (...) {
        ReportCurrentError(report, FailureKind::OpenFailure);
        gameActive = 0;
    }
}

}  // namespace digit
