// SPDX-License-Identifier: MIT
#include "app_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>

namespace digitwin {

namespace {

const QString Family = QStringLiteral("Tahoma");
constexpr int ControlPixelSize = 13;
constexpr int GridPixelSize = 19;

// Where Debian's fonts-wine keeps its Tahoma-metric fonts.
const char* const WineTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

QFont TahomaOfSize(int pixelSize) {
    QFont font(Family);
    // Sized in pixels, not points, so the text keeps its proportion to the grid's fixed pixel
    // cells whatever the screen's DPI.
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

void SetUpFonts() {
    if (!QFontDatabase::families().contains(Family, Qt::CaseInsensitive)) {
        for (const char* file : WineTahomaFiles) {
            // A missing file only makes this call return -1; the font request then falls back to
            // Qt's substitute.
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
    }
    // Set after the registration above, so that the name Tahoma can already resolve to the added
    // font.
    QApplication::setFont(ControlFont());
}

QFont ControlFont() {
    return TahomaOfSize(ControlPixelSize);
}

QFont GridFont() {
    return TahomaOfSize(GridPixelSize);
}

}  // namespace digitwin
