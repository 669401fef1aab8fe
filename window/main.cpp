// digitwin: the windowed Sudoku game. Sets up the application, shows the one
// window centred on the screen and runs until it is closed.
#include <QApplication>

#include "app_fonts.h"
#include "frm_main.h"
#include "message_box.h"
#include "quit_after_first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(digitwin::AppTitle());
    digitwin::SetUpFonts();

    digitwin::TfrmMain frmMain;
    digitwin::QuitAfterFirstPaintIfAsked(frmMain);
    frmMain.show();
    return QApplication::exec();
}
