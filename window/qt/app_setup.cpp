// SPDX-License-Identifier: MIT
#include "app_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "announcer.h"
#include "app_fonts.h"
#include "grid_accessible.h"
#include "up_down.h"

namespace digitwin {

void SetUpApplication() {
    // The window is Russian whatever the user's locale; without the file
    // (not installed) Qt's texts stay English.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
    InstallUpDownAccessibility();
    InstallGridAccessibility();
    InstallAnnouncerAccessibility();
    SetUpFonts();
}

}  // namespace digitwin
