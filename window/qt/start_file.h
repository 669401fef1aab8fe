// SPDX-License-Identifier: MIT
// The puzzle named on the command line: `digitwin FILE`, as a file manager
// starts it for a file opened with it (the desktop entry's %f).
#pragma once

#include <QStringList>

namespace digitwin {

class MainWindow;

// With a file among arguments (those after the program's name, Qt's own
// options taken out), has the window load the first as soon as the event
// loop runs, as if it had been chosen in the file dialog; a relative path
// is taken from the current folder. With none, does nothing.
void OpenStartFileWhenShown(MainWindow& window, const QStringList& arguments);

}  // namespace digitwin
