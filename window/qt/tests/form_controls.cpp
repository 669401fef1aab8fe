// SPDX-License-Identifier: MIT
#include "form_controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "board_grid.h"
#include "main_window.h"
#include "up_down.h"

namespace digitwin::test {

namespace {

// Collects typed pointers to the controls of a form, so that the tests can click and read them
// directly. Each lookup searches the form's children at every depth for an object of type T with
// the given name, and a failed lookup ends the process. The form keeps ownership, so the pointers
// are good only while it lives.
template <typename T>
T* Find(const MainWindow& form, const char* name) {
    T* found = form.findChild<T*>(QLatin1String(name));
    // An object with the right name but another type also gives null here.
    if (found == nullptr) {
        qFatal("the form has no %s named %s", T::staticMetaObject.className(), name);
    }
    return found;
}

}  // namespace

FormControls Controls(const MainWindow& form) {
    // The values fill FormControls by position, so their order must follow its fields; two swapped
    // labels would still compile.
    return {
        Find<QLabel>(form, "Label5"),
        Find<BoardGrid>(form, "StGr1"),
        Find<QLabel>(form, "Label1"),
        Find<QLabel>(form, "Label2"),
        Find<QLineEdit>(form, "edtI"),
        Find<UpDown>(form, "udI"),
        Find<QLabel>(form, "Label3"),
        Find<QLineEdit>(form, "edtJ"),
        Find<UpDown>(form, "udJ"),
        Find<QLabel>(form, "Label4"),
        Find<QLineEdit>(form, "edtK"),
        Find<UpDown>(form, "udK"),
        Find<QPushButton>(form, "bbMakeChoice"),
        Find<QPushButton>(form, "bbCancel"),
        Find<QToolButton>(form, "sbHelp"),
        Find<QToolButton>(form, "sbAuto"),
        Find<QMenuBar>(form, "MainMenu1"),
        Find<QTimer>(form, "Timer1"),
        Find<QMenu>(form, "N1"),
        Find<QAction>(form, "N2"),
        Find<QAction>(form, "N3"),
        Find<QAction>(form, "N4"),
        Find<QMenu>(form, "N5"),
        Find<QAction>(form, "N7"),
        Find<QAction>(form, "N8"),
        Find<QAction>(form, "N6"),
    };
}

}  // namespace digitwin::test
