// SPDX-License-Identifier: MIT
#include "app_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "announcer.h"
#include "app_fonts.h"
#include "focus_style.h"
#include "grid_accessible.h"
#include "up_down.h"

namespace digitwin {

void SetUpApplication() {
    // The game keeps no settings, but Qt's own file dialog stores its folder,
    // history and view in the user's QtProject.conf when it is destroyed.
    // The user's settings are sent to a folder that cannot be made, so that
    // nothing is read from there and the dialog's write goes nowhere.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    }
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
    InstallFocusFrameStyle();
}

}  // namespace digitwin
