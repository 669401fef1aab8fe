// SPDX-License-Identifier: MIT
// The controls of a form, found as a user's tools would: by their form
// names, which the form gives them as object names.
#pragma once

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace digitwin {
class BoardGrid;
class MainWindow;
class UpDown;
}  // namespace digitwin

namespace digitwin::test {

struct FormControls {
    QLabel* Label5;
    BoardGrid* StGr1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* edtI;
    UpDown* udI;
    QLabel* Label3;
    QLineEdit* edtJ;
    UpDown* udJ;
    QLabel* Label4;
    QLineEdit* edtK;
    UpDown* udK;
    QPushButton* bbMakeChoice;
    QPushButton* bbCancel;
    QToolButton* sbHelp;
    QToolButton* sbAuto;
    QMenuBar* MainMenu1;
    QTimer* Timer1;
    QMenu* N1;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QMenu* N5;
    QAction* N7;
    QAction* N8;
    QAction* N6;
};

// Every control of form by its name; a missing one ends the test run.
FormControls Controls(const MainWindow& form);

}  // namespace digitwin::test
