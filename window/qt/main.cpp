// SPDX-License-Identifier: MIT
// digitwin: the windowed Sudoku game. Sets up the application, shows the one
// window centred on the screen and runs until it is closed.
#include <QApplication>
#include <QStringList>

#include "app_setup.h"
#include "main_window.h"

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
    return QApplication::exec();
}
