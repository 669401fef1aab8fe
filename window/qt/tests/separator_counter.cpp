// SPDX-License-Identifier: MIT
#include "separator_counter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QThread>

#include "board_grid.h"
#include "form_controls.h"
#include "main_window.h"

namespace digitwin::test {

namespace {

// The four lines: 3 px wide, across the board part of the table.
QRegion SeparatorLines() {
    QRegion lines;
    for (const int x : {260, 455}) {
        lines += QRect(x - 1, 25, 3, 226);
    }
    for (const int y : {100, 175}) {
        lines += QRect(65, y - 1, 586, 3);
    }
    return lines;
}

}  // namespace

SeparatorCounter::SeparatorCounter(const MainWindow& form) {
    QApplication::processEvents();  // paints already asked for are not counted
    Controls(form).StGr1->viewport()->installEventFilter(this);
}

bool SeparatorCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint) {
        return QObject::eventFilter(watched, event);
    }
    const QRegion painted = static_cast<QPaintEvent*>(event)->region();
    if (QThread::currentThread()->loopLevel() == 0 &&
        SeparatorLines().subtracted(painted).isEmpty()) {
        ++count_;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace digitwin::test
