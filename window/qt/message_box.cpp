// SPDX-License-Identifier: MIT
#include "message_box.h"

#include <QMessageBox>

namespace digitwin {

void ShowMessage(QWidget* parent, const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), lines, QMessageBox::Ok, parent);
    // With the default AutoText, a message that happens to look like HTML would be shown as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace digitwin
