// SPDX-License-Identifier: MIT
// The play commands of the form: the move, the auto-move, the hints, and
// the end of a game by a win or a dead end.
#include "candidates.h"
#include "cell_texts.h"
#include "frm_main.h"

namespace digitwin {

void TfrmMain::bbMakeChoiceClick() {
    MakeMove();
    // Written again also after a refused move, which clears a hint display.
    ShowBoard();
    N7Click();
    if (game_.emptyCount == 0) {
        EndWonGame();
    }
}

void TfrmMain::MakeMove() {
    const int row = view_.UpDownPosition(UpDownId::udI);
    const int column = view_.UpDownPosition(UpDownId::udJ);
    const int value = view_.UpDownPosition(UpDownId::udK);
    if (digit::MoveAllowed(game_.board, game_.rowSets, game_.columnSets, game_.boxSets, row, column,
                           value)) {
        digit::PlaceDigit(game_, row, column, value);
    } else {
        // Shown while the grid still has its earlier texts.
        view_.ShowMessage("It's impossible! Try again...");
    }
}

void TfrmMain::sbAutoClick() {
    if (game_.emptyCount > 0) {
        digit::FillSingles(game_);
    }
    ShowBoard();
    if (game_.emptyCount == 0) {
        EndWonGame();
    }
}

void TfrmMain::sbHelpClick() {
    if (game_.emptyCount == 0) {
        view_.ShowMessage("Все клетки уже заполнены!");
        return;
    }
    ShowHints(gameActive_);
    if (gameActive_ == 0) {
        EndAtDeadEnd();
    }
}

void TfrmMain::ShowHints(std::uint8_t& noDeadEnd) {
    digit::HintBoard hints;
    digit::ScanHints(game_, hints, noDeadEnd);
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            view_.SetCellText(column, row, HintCellText(hints[digit::CellIndex(row, column)]));
        }
    }
}

void TfrmMain::EndWonGame() {
    view_.ShowMessage("Вы выиграли!");
    gameActive_ = 0;
    SetPlayButtonsEnabled(false);
}

void TfrmMain::EndAtDeadEnd() {
    // GameActive stays 0, as the hint display left it; the hints stay shown.
    view_.ShowMessage("Вы в тупике!\r\nНет вариантов для некоторых клеток (см < >)");
    SetPlayButtonsEnabled(false);
}

}  // namespace digitwin
