// SPDX-License-Identifier: MIT
#include "start_file.h"

#include <QFileInfo>
#include <QTimer>

#include "core_path.h"
#include "main_window.h"

namespace digitwin {

void OpenStartFileWhenShown(MainWindow& window, const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return;
    }
    // Absolute, as the dialog gives its paths, so that its next proposal
    // names the same file whatever folder it opens in.
    const std::string path = CorePath(QFileInfo(arguments.first()).absoluteFilePath());
    // Queued, so that the window is on the screen before a message box of
    // the load can open over it.
    QTimer::singleShot(0, &window, [&window, path] { window.Form().OpenStartFile(path); });
}

}  // namespace digitwin
