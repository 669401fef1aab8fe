// SPDX-License-Identifier: MIT
// While the window waits for a long load, the user's input to the program
// (mouse, keys, wheel, touch, pen, shortcuts) is held back and dropped, as a
// disabled window drops it: given while the busy cursor shows, it would act
// on a board the user has not seen yet. Every other event goes through, the
// window system's request to close the window among them, so the window
// closes at once when asked.
#pragma once

#include <QObject>

namespace digitwin {

class InputHold : public QObject {
  public:
    // Holds the input back from now until the object goes away.
    InputHold();
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
    InputHold(InputHold&&) = delete;
    InputHold& operator=(InputHold&&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace digitwin
