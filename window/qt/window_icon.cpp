// SPDX-License-Identifier: MIT
#include "window_icon.h"

#include <QString>

namespace digitwin {

QIcon GameIcon() {
    return QIcon::fromTheme(QStringLiteral("digitwin"),
                            QIcon(QStringLiteral(":/digitwin/digitwin-48.png")));
}

}  // namespace digitwin
