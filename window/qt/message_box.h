// SPDX-License-Identifier: MIT
// The window's message box: modal, titled "Судоку", the text with its
// "\r\n" pairs as line breaks, and one "OK" button. Returns when the user
// has closed it.
#pragma once

#include <QString>

class QWidget;

namespace digitwin {

// The application title, also the caption of every message box.
inline QString AppTitle() {
    return QStringLiteral("Судоку");
}

void ShowMessage(QWidget* parent, const QString& text);

}  // namespace digitwin
