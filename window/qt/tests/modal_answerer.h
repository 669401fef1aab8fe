// SPDX-License-Identifier: MIT
// Answers the modal message boxes and file dialogs that the window opens,
// from inside their own event loops, as a user would: each box is read
// (title, text, buttons) and closed with its OK button; each file dialog
// takes the next queued answer, a typed file name or a cancel.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

namespace digitwin::test {

struct BoxRecord {
    QString title;
    QString text;
    QStringList buttons;
};

class ModalAnswerer : public QObject {
    Q_OBJECT

  public:
    ModalAnswerer();

    // Queues the answer of the next file dialog: the name typed into it and
    // confirmed, or nothing to cancel it.
    void QueueDialogAnswer(std::optional<QString> typedName);

    // Runs while each box is open, before it is closed.
    std::function<void(const BoxRecord&)> onBox;
    // Runs while each file dialog is open, before it is answered; a dialog
    // that the callback closed takes no queued answer.
    std::function<void()> onDialog;

    QList<BoxRecord> boxes;         // every box seen, in order
    QStringList dialogProposals;    // the file name each dialog proposed
    QStringList dialogDirectories;  // the folder each dialog showed
    QStringList dialogTitles;
    int unexpectedDialogs = 0;  // dialogs without a queued answer (cancelled)

    QStringList BoxTexts() const;

  private:
    void Poll();

    QTimer poll_;
    QList<std::optional<QString>> dialogAnswers_;
};

}  // namespace digitwin::test
