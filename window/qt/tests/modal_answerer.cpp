// SPDX-License-Identifier: MIT
#include "modal_answerer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace digitwin::test {

ModalAnswerer::ModalAnswerer() {
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    poll_.start(5);
}

void ModalAnswerer::QueueDialogAnswer(std::optional<QString> typedName) {
    dialogAnswers_.append(std::move(typedName));
}

QStringList ModalAnswerer::BoxTexts() const {
    QStringList texts;
    for (const BoxRecord& box : boxes) {
        texts.append(box.text);
    }
    return texts;
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        BoxRecord record{box->windowTitle(), box->text(), {}};
        for (QAbstractButton* button : box->buttons()) {
            record.buttons.append(button->text());
        }
        boxes.append(record);
        // Stop polling while the callback runs: it may wait in a nested loop.
        poll_.stop();
        if (onBox) {
            onBox(record);
        }
        box->button(QMessageBox::Ok)->click();
        poll_.start();
        return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        dialogProposals.append(nameEdit != nullptr ? nameEdit->text() : QString());
        dialogDirectories.append(dialog->directory().absolutePath());
        dialogTitles.append(dialog->windowTitle());
        if (onDialog) {
            poll_.stop();
            onDialog();
            poll_.start();
            if (!dialog->isVisible()) {
                return;  // the callback answered it
            }
        }
        if (dialogAnswers_.isEmpty()) {
            ++unexpectedDialogs;
            dialog->reject();
            return;
        }
        const std::optional<QString> answer = dialogAnswers_.takeFirst();
        if (!answer || nameEdit == nullptr) {
            dialog->reject();
            return;
        }
        // Typing a name replaces the selection in the file list, as it does
        // while the name edit has the focus; a file the dialog selected by
        // itself would otherwise be confirmed along with the typed one.
        for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
            if (view->selectionModel() != nullptr) {
                view->clearSelection();
            }
        }
        nameEdit->setText(*answer);
        static_cast<QDialog*>(dialog)->accept();  // the dialog's own checks run
    }
}

}  // namespace digitwin::test
