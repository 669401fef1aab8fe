// SPDX-License-Identifier: MIT
// digitwin_screenshot PUZZLE OUTPUT.png: renders the real main window with
// the puzzle loaded and its separators drawn, and writes it as a PNG. A tool
// for the documentation; scripts/screenshot-digitwin.sh runs it offscreen.
#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QTextStream>

#include "app_setup.h"
#include "core_path.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: digitwin_screenshot PUZZLE OUTPUT.png\n";
        return 2;
    }
    digitwin::SetUpApplication();

    digitwin::MainWindow frmMain;
    frmMain.show();
    // false only when the window was closed during the load, which nothing here does
    static_cast<void>(frmMain.Form().LoadChosenFile(digitwin::CorePath(arguments.at(1))));
    frmMain.DrawSeparators();
    QApplication::processEvents();

    if (!frmMain.grab().save(arguments.at(2), "PNG")) {
        QTextStream(stderr) << "cannot write " << arguments.at(2) << "\n";
        return 1;
    }
    return 0;
}
