// SPDX-License-Identifier: MIT
#include "puzzle_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace digitwin {

QString FirstPuzzleFolder(const QString& name) {
    const QDir current = QDir::current();
    if (QFileInfo(current.filePath(name)).isFile()) {
        return current.absolutePath();
    }
    // The path from the program's folder to the puzzles, as the build
    // computed it from the installation's folders.
    const QDir bundled(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral(DIGIT_PUZZLES_FROM_PROGRAM)));
    if (bundled.exists()) {
        return QDir::cleanPath(bundled.absolutePath());
    }
    return current.absolutePath();
}

}  // namespace digitwin
