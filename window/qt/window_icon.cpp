// SPDX-License-Identifier: MIT
#include "window_icon.h"

#include <QString>
#include <QWidget>

namespace digitwin {

// Takes the game's icon from the program's resources, and replaces a window's icon only if the
// theme has one.
QIcon BundledGameIcon() {
    return QIcon(QStringLiteral(":/digitwin/digitwin-48.png"));
}

void UseThemeGameIcon(QWidget& window) {
    const QIcon themed = QIcon::fromTheme(QStringLiteral("digitwin"));
    if (!themed.isNull()) {
        window.setWindowIcon(themed);
    }
}

}  // namespace digitwin
