// SPDX-License-Identifier: MIT
// The play commands of the form: the move, the auto-move, the hints, and
// the end of a game by a win or a dead end.
#include <QPushButton>
#include <QString>
#include <QToolButton>

#include "board_grid.h"
#include "candidates.h"
#include "frm_main.h"
#include "message_box.h"
#include "up_down.h"

namespace digitwin {

// Handles the three play buttons by changing game_ through the digit functions and then writing
// the result into the grid. A move and an auto-move share one path: change the game, show the
// board, then test emptyCount for a win. A hint request changes only the cell texts and
// gameActive_, so its display stays until ShowBoard next overwrites it. Both endings disable the
// play buttons, which a successful load enables again.
void TfrmMain::bbMakeChoiceClick() {
    MakeMove();
    // Written again also after a refused move, which clears a hint display.
    ShowBoard();
    DrawSeparators();
    if (game_.emptyCount == 0) {
        EndWonGame();
    }
}

void TfrmMain::MakeMove() {
    const int row = rowUpDown_->Position();
    const int column = columnUpDown_->Position();
    const int value = valueUpDown_->Position();
    // The test comes first because PlaceDigit runs only for an allowed move; a refused one leaves
    // game_ as it was.
    if (digit::MoveAllowed(game_.board, game_.rowSets, game_.columnSets, game_.boxSets, row, column,
                           value)) {
        digit::PlaceDigit(game_, row, column, value);
    } else {
        ShowMessage(this, QStringLiteral("It's impossible! Try again..."));
    }
}

void TfrmMain::sbAutoClick() {
    if (game_.emptyCount > 0) {
        digit::FillSingles(game_);
    }
    ShowBoard();
    // Tested after ShowBoard, so the last digits are in the grid before the win is announced.
    if (game_.emptyCount == 0) {
        EndWonGame();
    }
}

void TfrmMain::sbHelpClick() {
    if (game_.emptyCount == 0) {
        ShowMessage(this, QStringLiteral("Все клетки уже заполнены!"));
        return;
    }
    // gameActive_ goes in by reference and comes back as the verdict of the scan: 0 means a dead
    // end.
    ShowHints(gameActive_);
    if (gameActive_ == 0) {
        ShowMessage(this,
                    QStringLiteral("Вы в тупике!\r\nНет вариантов для некоторых клеток (см < >)"));
        SetPlayButtonsEnabled(false);
    }
}

void TfrmMain::ShowHints(std::uint8_t& deadEndResult) {
    digit::HintBoard hints;
    digit::ScanHints(game_, hints, deadEndResult);
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const digit::CellHint& hint = hints[digit::CellIndex(row, column)];
            QString text;
            if (!digit::IsEmpty(hint.cell)) {
                text = QString::number(hint.cell);
            } else if (hint.hintClass == digit::HintClass::NoHint) {
                text = QStringLiteral(" ");
            } else {
                const std::string_view candidates = hint.candidates.View();
                // The angle brackets set candidates apart from played digits: a view of "25"
                // becomes " <25> ", and an empty one " <> ".
                text = QStringLiteral(" <") +
                       QString::fromLatin1(candidates.data(),
                                           static_cast<qsizetype>(candidates.size())) +
                       QStringLiteral("> ");
            }
            grid_->SetCellText(column, row, text);
        }
    }
}

void TfrmMain::EndWonGame() {
    ShowMessage(this, QStringLiteral("Вы выиграли!"));
    gameActive_ = 0;
    SetPlayButtonsEnabled(false);
}

}  // namespace digitwin
