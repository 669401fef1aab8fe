// SPDX-License-Identifier: MIT
#include "completion_closer.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>

namespace digitwin {

namespace {

// Ties a file dialog's completion list to the dialog's life in two ways: the finished signal hides
// a list that is open, and an event filter on the list catches one that opens later.
class CompletionCloser : public QObject {
  public:
    CompletionCloser(QFileDialog& dialog, QWidget& popup)
        : QObject(&dialog), dialog_(dialog), popup_(popup) {
        popup_.installEventFilter(this);
        connect(&dialog_, &QDialog::finished, &popup_, &QWidget::hide);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &popup_ && event->type() == QEvent::Show && !dialog_.isVisible()) {
            // The hide is queued because the Show event arrives while the list is still being
            // shown; it runs once control returns to the event loop.
            QMetaObject::invokeMethod(&popup_, "hide", Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QFileDialog& dialog_;
    QWidget& popup_;
};

}  // namespace

void CloseCompletionWithDialog(QFileDialog& dialog) {
    auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (nameEdit != nullptr && nameEdit->completer() != nullptr) {
        new CompletionCloser(dialog, *nameEdit->completer()->popup());
    }
}

}  // namespace digitwin
