// SPDX-License-Identifier: MIT
// digitwin_first_paint: starts as digitwin does and quits as soon as the
// window has been painted once, so that the time from start to a visible
// window can be measured (bench/run-benchmarks.sh, scripts/check-package.sh).
#include <QApplication>
#include <QEvent>
#include <QObject>

#include "app_setup.h"
#include "main_window.h"

namespace {

// The window paints while it handles its first update request; the event
// loop ends only once that handling is over, so the paint completes first.
class FirstPaintWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    digitwin::SetUpApplication();

    digitwin::MainWindow frmMain;
    frmMain.installEventFilter(new FirstPaintWatcher(&frmMain));
    frmMain.show();
    return QApplication::exec();
}
