// SPDX-License-Identifier: MIT
// The pictures of the four buttons, all held as raw pixels so that no image
// is decoded or drawn at start-up. bbMakeChoice and bbCancel take the
// style's check mark and cross. sbHelp and sbAuto take two-image pictures:
// 32 x 16 bitmaps of the 16 standard colours holding the normal image on
// the left and its greyed copy on the right, on an olive background; the
// colour of the bottom-left pixel is drawn transparent.
#pragma once

#include <QIcon>
#include <QImage>

namespace digitwin {

QImage LightBulbPicture();  // a glowing light bulb
QImage ComputerPicture();   // a desktop computer

// Splits a two-image picture into an icon: the left half for the normal
// state, the right half for the disabled one, the picture's bottom-left
// colour transparent in both. A picture of another size than 32 x 16 gives
// no icon.
QIcon TwoImageIcon(const QImage& picture);

QIcon OkIcon();     // a green check mark
QIcon AbortIcon();  // a red cross

}  // namespace digitwin
