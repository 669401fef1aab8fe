// SPDX-License-Identifier: MIT
#include "core_path.h"

#include <QFile>

namespace digitwin {

std::string CorePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace digitwin
