// SPDX-License-Identifier: MIT
// The Win32 window's events delivered to the form's handlers of the same
// names.
#pragma once

#include "frm_main.h"
#include "view_events.h"

namespace digitwin::win32 {

// Passes each window event on to a TfrmMain at once and with its arguments unchanged, so the code
// that raises events needs only the ViewEvents interface.
class FormEvents final : public ViewEvents {
  public:
    explicit FormEvents(TfrmMain& form) : form_(form) {}

    void FormCreate() override { form_.FormCreate(); }
    void N2Click() override { form_.N2Click(); }
    void N4Click() override { form_.N4Click(); }
    void N6Click() override { form_.N6Click(); }
    void N7Click() override { form_.N7Click(); }
    void Timer1Timer() override { form_.Timer1Timer(); }
    void bbMakeChoiceClick() override { form_.bbMakeChoiceClick(); }
    void sbAutoClick() override { form_.sbAutoClick(); }
    void sbHelpClick() override { form_.sbHelpClick(); }
    // Row comes first here, unlike the grid's own calls such as Select and CellRect, which take
    // the column first.
    void StGr1KeyPress(int row, int column, char key) override {
        form_.StGr1KeyPress(row, column, key);
    }
    void RepeatAnnouncement() override { form_.RepeatAnnouncement(); }

  private:
    // Not owned: the form must outlive this object.
    TfrmMain& form_;
};

}  // namespace digitwin::win32
