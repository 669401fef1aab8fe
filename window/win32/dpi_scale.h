// SPDX-License-Identifier: MIT
// The window's sizes at the screen density of its monitor. Every position
// and size of the layout is given at 96 dpi and scaled by dpi / 96, rounded
// to the nearest pixel. The DPI functions of Windows 10 are looked up at run
// time, so the program also starts on older systems, at the system's DPI.
#pragma once

#include <windows.h>

namespace digitwin::win32 {

struct DpiScale {
    UINT dpi = USER_DEFAULT_SCREEN_DPI;

    int operator()(int pixelsAt96) const {
        return MulDiv(pixelsAt96, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    }
    // A line width or pen: never thinner than one pixel.
    int Line(int pixelsAt96) const {
        const int scaled = (*this)(pixelsAt96);
        return scaled < 1 ? 1 : scaled;
    }
};

// The DPI the window is shown at (its monitor's, with per-monitor
// awareness), or the system's.
DpiScale ScaleOfWindow(HWND window);
// The system's DPI, which a window made on the primary monitor has unless
// its density was changed since the user logged on; for a window not yet made.
DpiScale SystemDpiScale();

// The window rectangle whose client area below the menu is clientSize.
RECT WindowRectForClient(SIZE clientSize, DWORD style, DWORD exStyle, bool hasMenu, DpiScale scale);

}  // namespace digitwin::win32
