// SPDX-License-Identifier: MIT
// The play commands of the form: the move, the auto-move, the hints, and
// the end of a game by a win or a dead end.
#include "candidates.h"
#include "cell_texts.h"
#include "frm_main.h"
#include "spoken.h"

namespace digitwin {

void TfrmMain::bbMakeChoiceClick() {
    const FocusedCell focused = NoteFocusedCell();
    const bool placed = MakeMove();
    // Written again also after a refused move, which clears a hint display.
    ShowBoard();
    N7Click();
    Announcement said;
    if (placed) {
        const std::string move = MoveAnnouncement(view_.UpDownPosition(UpDownId::udI),
                                                  view_.UpDownPosition(UpDownId::udJ),
                                                  view_.UpDownPosition(UpDownId::udK));
        said = {move, move};
    }
    if (game_.emptyCount() == 0) {
        // The outcome first, before the box that shows it.
        Say(WonAnnouncement(said), Urgency::Assertive);
        EndWonGame();
    } else {
        if (placed) {
            Say(said);
        }
        // A refused move clears a hint display, after its box.
        SayFocusedCellChange(focused, placed ? said.brief : lastSaid_);
    }
}

bool TfrmMain::MakeMove() {
    const int row = view_.UpDownPosition(UpDownId::udI);
    const int column = view_.UpDownPosition(UpDownId::udJ);
    const int value = view_.UpDownPosition(UpDownId::udK);
    if (digit::MoveAllowed(game_.board(), game_.rowSets(), game_.columnSets(), game_.boxSets(), row,
                           column, value)) {
        digit::PlaceDigit(game_, row, column, value);
        return true;
    }
    // The box's text is English; the reason is said in the window's
    // language first. Both while the grid still has its earlier texts.
    const std::string refused = RefusalAnnouncement(game_, row, column, value);
    Say({refused, refused});
    view_.ShowMessage("It's impossible! Try again...");
    return false;
}

void TfrmMain::StGr1KeyPress(int row, int column, char key) {
    if (key < '1' || key > '9' || !playing_ || row < 1 || row > 9 || column < 1 || column > 9) {
        return;
    }
    view_.SetUpDownPosition(UpDownId::udI, row);
    view_.SetUpDownPosition(UpDownId::udJ, column);
    view_.SetUpDownPosition(UpDownId::udK, key - '0');
    bbMakeChoiceClick();
}

void TfrmMain::sbAutoClick() {
    const FocusedCell focused = NoteFocusedCell();
    const digit::Board before = game_.board();
    if (game_.emptyCount() > 0) {
        digit::FillSingles(game_);
    }
    ShowBoard();
    const Announcement filled = AutoMoveAnnouncement(before, game_.board());
    if (game_.emptyCount() == 0) {
        Say(WonAnnouncement(filled), Urgency::Assertive);
        EndWonGame();
    } else {
        Say(filled);
        SayFocusedCellChange(focused, filled.brief);
    }
}

void TfrmMain::sbHelpClick() {
    if (game_.emptyCount() == 0) {
        view_.ShowMessage("Все клетки уже заполнены!");
        return;
    }
    const FocusedCell focused = NoteFocusedCell();
    const digit::HintBoard hints = ShowHints();
    if (!gameActive_) {
        Say(DeadEndAnnouncement(hints), Urgency::Assertive);
        EndAtDeadEnd();
    } else {
        const std::string counted = HintAnnouncement(hints);
        Say({counted, counted});
        SayFocusedCellChange(focused, counted);
    }
}

digit::HintBoard TfrmMain::ShowHints() {
    digit::HintBoard hints;
    gameActive_ = digit::ScanHints(game_, hints);
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            WriteBoardCell(
                row, column,
                HintCellContent(hints[digit::CellIndex(row, column)], IsGiven(row, column)));
        }
    }
    return hints;
}

void TfrmMain::EndWonGame() {
    view_.ShowMessage("Вы выиграли!");
    gameActive_ = false;
    SetPlayButtonsEnabled(false);
}

void TfrmMain::EndAtDeadEnd() {
    // GameActive stays false, as the hint display left it; the hints stay shown.
    view_.ShowMessage("Вы в тупике!\r\nНет вариантов для некоторых клеток (см < >)");
    SetPlayButtonsEnabled(false);
}

}  // namespace digitwin
