// SPDX-License-Identifier: MIT
// What a screen reader is told of a standard control beyond what the system
// finds itself: the name of the label that goes with it (an up-down's label
// is not just before it, and a system may not look for labels at all), and
// for a button with a key, the key and a description naming it.
//
// The control answers WM_GETOBJECT with the system's own accessible object
// for it, wrapped so that these answers replace the system's; everything
// else is the system's.
#pragma once

#include <windows.h>

#include <string>

namespace digitwin::win32 {

struct AccessibleTexts {
    std::wstring name;         // empty: the system's
    std::wstring shortcut;     // empty: the system's
    std::wstring description;  // empty: the system's
};

// Gives control these texts for as long as it exists; where the system
// refuses to subclass it, it keeps the system's texts.
void SetAccessibleTexts(HWND control, AccessibleTexts texts);

}  // namespace digitwin::win32
