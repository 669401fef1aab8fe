// SPDX-License-Identifier: MIT
// The pictures of the four buttons as 32-bit image lists, made at the
// window's scale from pixels held in the program, so that no file or
// resource is read for them:
// - bbMakeChoice's green check mark and bbCancel's red cross, drawn from
//   their strokes at any size, greyed for the disabled state;
// - sbHelp's light bulb and sbAuto's computer, two-image pictures: 32 x 16
//   bitmaps of the 16 standard colours holding the normal image on the left
//   and its greyed copy on the right, on olive; the colour of the
//   bottom-left pixel is transparent. They are scaled by whole pixels.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "dpi_scale.h"
#include "handles.h"

namespace digitwin::win32 {

enum class Picture { CheckMark, Cross, LightBulb, Computer };

// The picture's side at 96 dpi.
inline constexpr int PictureSize = 16;

// Two images of the picture at scale: 0 the normal one, 1 the greyed one.
// Each list is empty when the system could not make it or its bitmap.
UniqueImageList CreatePictureList(Picture picture, DpiScale scale);

// The six images a push button shows in its states (BCM_SETIMAGELIST):
// the greyed picture when disabled, the normal one in every other state.
UniqueImageList CreateButtonPictureList(Picture picture, DpiScale scale);

}  // namespace digitwin::win32
