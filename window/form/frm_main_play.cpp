// SPDX-License-Identifier: MIT
// The play commands of the form: the move, the auto-move, the hints, and
// the end of a game by a win or a dead end.
#include "candidates.h"
#include "cell_texts.h"
#include "frm_main.h"
#include "spoken.h"

namespace digitwin {

void TfrmMain::bbMakeChoiceClick() {
    const bool placed = MakeMove();
    // Written again also after a refused move, which clears a hint display.
    ShowBoard();
    N7Click();
    // A refusal has been said by its box.
    if (placed) {
        view_.Announce(MoveAnnouncement(view_.UpDownPosition(UpDownId::udI),
                                        view_.UpDownPosition(UpDownId::udJ),
                                        view_.UpDownPosition(UpDownId::udK)));
    }
    if (game_.emptyCount == 0) {
        EndWonGame();
    }
}

bool TfrmMain::MakeMove() {
    const int row = view_.UpDownPosition(UpDownId::udI);
    const int column = view_.UpDownPosition(UpDownId::udJ);
    const int value = view_.UpDownPosition(UpDownId::udK);
    if (digit::MoveAllowed(game_.board, game_.rowSets, game_.columnSets, game_.boxSets, row, column,
                           value)) {
        digit::PlaceDigit(game_, row, column, value);
        return true;
    }
    // Shown while the grid still has its earlier texts.
    view_.ShowMessage("It's impossible! Try again...");
    return false;
}

void TfrmMain::sbAutoClick() {
    const digit::Board before = game_.board;
    if (game_.emptyCount > 0) {
        digit::FillSingles(game_);
    }
    ShowBoard();
    view_.Announce(AutoMoveAnnouncement(before, game_.board));
    if (game_.emptyCount == 0) {
        EndWonGame();
    }
}

void TfrmMain::sbHelpClick() {
    if (game_.emptyCount == 0) {
        view_.ShowMessage("Все клетки уже заполнены!");
        return;
    }
    view_.Announce(HintAnnouncement(ShowHints(gameActive_)));
    if (gameActive_ == 0) {
        EndAtDeadEnd();
    }
}

digit::HintBoard TfrmMain::ShowHints(std::uint8_t& noDeadEnd) {
    digit::HintBoard hints;
    digit::ScanHints(game_, hints, noDeadEnd);
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            WriteBoardCell(row, column, HintCellText(hints[digit::CellIndex(row, column)]));
        }
    }
    return hints;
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
