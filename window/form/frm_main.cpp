// SPDX-License-Identifier: MIT
// The form's start, its menu items other than loading, and the timer.
#include "frm_main.h"

#include <string>

#include "cell_texts.h"
#include "spoken.h"

namespace digitwin {

// The view takes column before row, so (n, 0) fills the header row and (0, n) the header column.
void TfrmMain::FormCreate() {
    for (int n = 1; n <= 9; ++n) {
        const std::string digit = std::to_string(n);
        view_.SetCellText(n, 0, digit, ColumnHeaderName(n));
        view_.SetCellText(0, n, digit, RowHeaderName(n));
    }
}

bool TfrmMain::IsGiven(int row, int column) const {
    return givens_.test(static_cast<std::size_t>(digit::CellIndex(row, column)));
}

// Keeps the spoken name in cellNames_ as well as sending it to the view, since the focus
// comparison reads names from there. Row and column swap places in the view call.
void TfrmMain::WriteBoardCell(int row, int column, const CellContent& content) {
    std::string& name = cellNames_[static_cast<std::size_t>(digit::CellIndex(row, column))];
    name = CellName(row, column, content);
    view_.SetCellText(column, row, ShownText(content), name);
}

const std::string& TfrmMain::CellNameAt(const BoardPlace& place) const {
    return cellNames_[static_cast<std::size_t>(digit::CellIndex(place.row, place.column))];
}

// Must run before the cells are rewritten, so that SayFocusedCellChange has the old name to
// compare with. Without a focused board cell, place stays empty.
TfrmMain::FocusedCell TfrmMain::NoteFocusedCell() const {
    FocusedCell focused{.place = view_.FocusedBoardCell(), .name = {}};
    if (focused.place) {
        focused.name = CellNameAt(*focused.place);
    }
    return focused;
}

// Looks at the place noted earlier, even if the focus has moved since. Stays silent when the name
// is unchanged or NamesCell finds it in what was said.
void TfrmMain::SayFocusedCellChange(const FocusedCell& before, const std::string& said) {
    if (!before.place) {
        return;
    }
    const std::string& now = CellNameAt(*before.place);
    if (now != before.name && !NamesCell(said, now)) {
        view_.Announce(now, Urgency::FollowUp);
    }
}

// Announces the brief form but keeps the full one for RepeatAnnouncement. SayFocusedCellChange
// bypasses this, so its follow-ups never replace lastSaid_.
void TfrmMain::Say(const Announcement& said, Urgency urgency) {
    lastSaid_ = said.full;
    view_.Announce(said.brief, urgency);
}

void TfrmMain::RepeatAnnouncement() {
    if (!lastSaid_.empty()) {
        view_.Announce(lastSaid_, Urgency::Polite);
    }
}

void TfrmMain::N4Click() {
    view_.CloseWindow();
}

void TfrmMain::N6Click() {
    view_.ShowMessage(
        "Специально для лекции по ПЯВУ\r\n"
        "Расставьте цифры от 1 до 9 так, чтобы они не повторялись\r\n"
        "в строке, столбце, квадрате...");
}

void TfrmMain::N7Click() {
    view_.DrawSeparators();
}

void TfrmMain::Timer1Timer() {
    N7Click();
}

}  // namespace digitwin
