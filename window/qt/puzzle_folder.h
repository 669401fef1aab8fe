// SPDX-License-Identifier: MIT
// Where the file dialog opens first: a folder in which the proposed puzzle
// exists, so that confirming the proposal loads it wherever the game was
// started from (a terminal in any folder, or the desktop menu).
#pragma once

#include <QString>

namespace digitwin {

// The current folder if it holds name; else the bundled puzzles beside the
// program (share/digit/puzzles of the installation, or the build tree's
// copy of the source's puzzles/), if they are there; else the current folder.
QString FirstPuzzleFolder(const QString& name);

}  // namespace digitwin
