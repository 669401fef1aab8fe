// SPDX-License-Identifier: MIT
// The window's two fonts: Tahoma with a character height of 13 px for the
// controls and 19 px for the grid, at 96 dpi, asked of the system by name.
// Where it has no Tahoma, the system's message font face stands in at the
// same heights.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "dpi_scale.h"
#include "handles.h"

namespace digitwin::win32 {

inline constexpr int ControlFontHeight = 13;
inline constexpr int GridFontHeight = 19;

// A font of the given character height (at 96 dpi) at scale; empty when the
// system could not make it.
UniqueFont CreateWindowFont(int characterHeight, DpiScale scale);

// A text and the width of its box at 96 dpi.
struct BoxedText {
    std::wstring text;
    int width;
};

// The font of CreateWindowFont; at another density than 96 dpi a pixel
// smaller where needed (at most a few), so that the glyphs of every text fit
// its box: the layout's boxes scale exactly with the density, but glyphs do
// not, and a text would be cut off at its end.
UniqueFont CreateFittingFont(int characterHeight, DpiScale scale, std::span<const BoxedText> texts);

}  // namespace digitwin::win32
