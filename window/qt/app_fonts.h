// SPDX-License-Identifier: MIT
// The window's fonts: Tahoma, 13 px for the controls and 19 px for the grid.
// Where the system has no Tahoma, the Tahoma-metric font of Wine's font
// package is registered with the application, since fontconfig does not
// look in its folder.
#pragma once

#include <QFont>

namespace digitwin {

// Registers a Tahoma if the system lacks one and makes Tahoma 13 px the
// application's font. Call once after the application object exists.
void SetUpFonts();

QFont ControlFont();  // Tahoma, 13 px
QFont GridFont();     // Tahoma, 19 px

}  // namespace digitwin
