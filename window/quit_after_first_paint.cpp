#include "quit_after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace digitwin {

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

void QuitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsSet("DIGIT_QUIT_AFTER_FIRST_PAINT")) {
        window.installEventFilter(new FirstPaintWatcher(&window));
    }
}

}  // namespace digitwin
