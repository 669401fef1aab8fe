// SPDX-License-Identifier: MIT
// The game's icon for the window's title bar and the taskbar: the one the
// desktop entry names, packaging/digitwin.svg, as the icon theme has it
// installed, else the picture built into the program.
#pragma once

#include <QIcon>

class QWidget;

namespace digitwin {

// The built-in 48 × 48 picture (packaging/digitwin-48.png), so that the
// window has the game's icon also when it runs from the build tree or from
// an installation that the icon theme does not know.
QIcon BundledGameIcon();

// Gives window the icon theme's "digitwin" icon, if the theme has one.
// Looking it up reads the theme's folders, which costs more than the rest
// of the window's start, so the window asks for it once it has been drawn.
void UseThemeGameIcon(QWidget& window);

}  // namespace digitwin
