// SPDX-License-Identifier: MIT
// The one conversion of a path chosen in the window into the form the core
// opens: the local 8-bit encoding of the file system (UTF-8 here).
#pragma once

#include <QString>
#include <string>

namespace digitwin {

std::string CorePath(const QString& path);

}  // namespace digitwin
