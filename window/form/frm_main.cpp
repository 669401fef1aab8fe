// SPDX-License-Identifier: MIT
// The form's start, its menu items other than loading, and the timer.
#include "frm_main.h"

#include <string>

#include "spoken.h"

namespace digitwin {

void TfrmMain::FormCreate() {
    for (int n = 1; n <= 9; ++n) {
        const std::string digit = std::to_string(n);
        view_.SetCellText(n, 0, digit, ColumnHeaderName(n));
        view_.SetCellText(0, n, digit, RowHeaderName(n));
    }
}

void TfrmMain::WriteBoardCell(int row, int column, const std::string& text) {
    // The origin is looked up at each write, so givens_ must already describe the current puzzle
    // when a cell is written.
    const CellOrigin origin = givens_.test(static_cast<std::size_t>(digit::CellIndex(row, column)))
                                  ? CellOrigin::Given
                                  : CellOrigin::Player;
    // The view takes the column first, while this method and CellName take the row first.
    view_.SetCellText(column, row, text, CellName(row, column, text, origin));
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
    // Each tick asks for the separators again through the menu item's handler, so both ways of
    // drawing them stay the same.
    N7Click();
}

}  // namespace digitwin
