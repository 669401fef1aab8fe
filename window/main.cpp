// digitwin: the windowed Sudoku game. Sets up the application, shows the one
// window centred on the screen and runs until it is closed.
#include <QApplication>

#include "app_setup.h"
#include "frm_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    digitwin::SetUpApplication();

    digitwin::TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
