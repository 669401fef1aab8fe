// SPDX-License-Identifier: MIT
// digitwin: the windowed Sudoku game. Sets up the application, shows the one
// window centred on the screen, loads the puzzle file named on the command
// line if there is one, and runs until the window is closed.
#include <QApplication>
#include <QStringList>

#include "app_setup.h"
#include "main_window.h"
#include "start_file.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    digitwin::SetUpApplication();

    // The window is built with no plugin folders: the platform and its style
    // are up already, and the few stock pictures Qt decodes for it are PNGs,
    // which Qt reads itself. Otherwise the first of them would load every
    // image-format plugin just to ask whether it knows the format.
    const QStringList pluginFolders = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    digitwin::MainWindow frmMain;
    QCoreApplication::setLibraryPaths(pluginFolders);
    frmMain.show();
    digitwin::OpenStartFileWhenShown(frmMain, QCoreApplication::arguments().mid(1));
    return QApplication::exec();
}
