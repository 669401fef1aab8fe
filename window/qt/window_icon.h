// SPDX-License-Identifier: MIT
// The game's icon for the window's title bar and the taskbar: the one the
// desktop entry names, packaging/digitwin.svg, as the icon theme has it
// installed, else the picture built into the program.
#pragma once

#include <QIcon>

namespace digitwin {

// The icon "digitwin" of the icon theme, else the built-in 48 × 48 picture
// (packaging/digitwin-48.png), so that the window has the game's icon also
// when it runs from the build tree or from an installation that the theme
// does not know.
QIcon GameIcon();

}  // namespace digitwin
