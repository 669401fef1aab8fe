// SPDX-License-Identifier: MIT
// What the Win32 window forwards to its form: the user's actions and the
// timer's ticks, each under the name of the form's handler it runs. The
// window has no rule of its own; the program connects these to TfrmMain.
#pragma once

namespace digitwin::win32 {

class ViewEvents {
  public:
    virtual ~ViewEvents() = default;

    virtual void FormCreate() = 0;  // once, when the window and its controls exist
    virtual void N2Click() = 0;     // "&Загрузить из файла..."
    virtual void N4Click() = 0;     // "&Выход"
    virtual void N6Click() = 0;     // "&О программе..."
    virtual void N7Click() = 0;     // "&Разделители"
    virtual void Timer1Timer() = 0;
    virtual void bbMakeChoiceClick() = 0;
    virtual void sbAutoClick() = 0;
    virtual void sbHelpClick() = 0;
    // A character typed on the grid, whose current cell is (row, column).
    virtual void StGr1KeyPress(int row, int column, char key) = 0;
    virtual void RepeatAnnouncement() = 0;  // F5
};

}  // namespace digitwin::win32
