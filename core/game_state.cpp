// SPDX-License-Identifier: MIT
#include "game_state.h"

namespace digit {

// Derives the digit sets of rows, columns and boxes from a board and keeps a game's own sets in
// step with its cells. The constructor and ReplaceBoard store the board first and then build all
// three caches through RebuildCaches, while PlaceDigit adds its one digit to them directly.
// MoveAllowed answers from the sets it is given and reads the board only at the target cell.
void BuildRowSets(const Board& board, RowSets& rowSets) {
    for (int row = 1; row <= 9; ++row) {
        DigitSet set = 0;
        for (int column = 1; column <= 9; ++column) {
            const Cell cell = board[CellIndex(row, column)];
            if (!IsEmpty(cell)) {
                set = Include(set, cell);
            }
        }
        rowSets[row - 1] = set;
    }
}

void BuildColumnSets(const Board& board, ColumnSets& columnSets) {
    for (int column = 1; column <= 9; ++column) {
        DigitSet set = 0;
        for (int row = 1; row <= 9; ++row) {
            const Cell cell = board[CellIndex(row, column)];
            if (!IsEmpty(cell)) {
                set = Include(set, cell);
            }
        }
        columnSets[column - 1] = set;
    }
}

void BuildBoxSets(const Board& board, BoxSets& boxSets) {
    // A box is met again in three different rows, so its set grows in place and has to start from
    // 0.
    boxSets.fill(0);
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const Cell cell = board[CellIndex(row, column)];
            if (!IsEmpty(cell)) {
                DigitSet& box = boxSets[BoxIndex(row, column)];
                box = Include(box, cell);
            }
        }
    }
}

GameState::GameState(const Board& board) : board_(board) {
    for (const Cell cell : board_) {
        emptyCount_ = static_cast<EmptyCount>(emptyCount_ + (IsEmpty(cell) ? 1 : 0));
    }
    RebuildCaches();
}

void GameState::ReplaceBoard(const Board& board, EmptyCount emptyCount) {
    board_ = board;
    // The count is taken as given, not recounted from the board.
    emptyCount_ = emptyCount;
    RebuildCaches();
}

void GameState::RebuildCaches() {
    // The three caches in one pass, as the three Build functions would make
    // them: a load rebuilds them each time, and one walk of the board costs
    // a third of three.
    rowSets_.fill(0);
    columnSets_.fill(0);
    boxSets_.fill(0);
    for (int row = 1; row <= 9; ++row) {
        DigitSet rowSet = 0;
        for (int column = 1; column <= 9; ++column) {
            const Cell cell = board_[CellIndex(row, column)];
            if (IsEmpty(cell)) {
                continue;
            }
            rowSet = Include(rowSet, cell);
            DigitSet& columnSet = columnSets_[column - 1];
            columnSet = Include(columnSet, cell);
            DigitSet& box = boxSets_[BoxIndex(row, column)];
            box = Include(box, cell);
        }
        rowSets_[row - 1] = rowSet;
    }
}

bool MoveAllowed(const Board& board, const RowSets& rowSets, const ColumnSets& columnSets,
                 const BoxSets& boxSets, int row, int column, int value) {
    // Has to come first: row 0, column 1 would make CellIndex give -9, outside the board.
    if (row < 1 || row > 9 || column < 1 || column > 9) {
        return false;
    }
    if (!IsEmpty(board[CellIndex(row, column)])) {
        return false;
    }
    // Needs no range test for value: the free set holds bits 1..9 alone. With 1 and 2 used
    // (0x0006) it is 0x03F8, so 3 passes while 2, 0 and 10 fail.
    return Contains(FreeDigits(UsedDigits(rowSets, columnSets, boxSets, row, column)), value);
}

void PlaceDigit(GameState& game, int row, int column, int digit) {
    // Checked before any write, since the filled cell would no longer count as empty.
    DIGIT_ASSERT(MoveAllowed(game.board_, game.rowSets_, game.columnSets_, game.boxSets_, row,
                             column, digit));
    --game.emptyCount_;
    game.board_[CellIndex(row, column)] = static_cast<Cell>(digit);
    game.rowSets_[row - 1] = Include(game.rowSets_[row - 1], digit);
    game.columnSets_[column - 1] = Include(game.columnSets_[column - 1], digit);
    // For (5, 7) the box is 3 + 2 = 5.
    DigitSet& box = game.boxSets_[BoxIndex(row, column)];
    box = Include(box, digit);
}

}  // namespace digit
