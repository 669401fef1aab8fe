// SPDX-License-Identifier: MIT
// Counts how often the form draws the separators, from outside. The drawing
// repaints the grid's viewport at once over the four lines (together with
// whatever else of it was waiting to be painted), so it is a paint that
// covers the lines and runs while the test's own call is under way, outside
// any event loop. Paints that an event loop delivers later (a modal box's or
// dialog's loop, the test's waits) are the ordinary updates of the window,
// not drawings, and are not counted.
#pragma once

#include <QObject>

namespace digitwin {
class MainWindow;
}

namespace digitwin::test {

class SeparatorCounter : public QObject {
  public:
    // Starts counting on the shown form.
    explicit SeparatorCounter(const MainWindow& form);

    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int count_ = 0;
};

}  // namespace digitwin::test
