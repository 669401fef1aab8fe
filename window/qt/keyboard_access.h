// SPDX-License-Identifier: MIT
// Keys that reach from the keyboard what the mouse reaches, in any keyboard
// layout: a key for a button that takes no focus, F10 for the menu, and the
// menu's Alt letters also in the Latin layout.
#pragma once

#include <QKeySequence>

class QAbstractButton;
class QMainWindow;

namespace digitwin {

// key presses button (which does nothing while disabled); its tooltip and
// the description a screen reader gives name the key, and its shortcut is
// the key binding a screen reader says.
void GiveButtonKey(QAbstractButton& button, const QKeySequence& key);

// F10 opens the first menu of window's menu bar, and an Alt letter the menu
// on that letter, each with its first item selected. The menus' Alt letters,
// which are Cyrillic, also work when the Latin layout is active: the Latin
// letter on the same key of a Russian keyboard (QWERTY over ЙЦУКЕН) stands
// for it, in the menu bar and in an open menu.
void InstallMenuKeys(QMainWindow& window);

}  // namespace digitwin
