// SPDX-License-Identifier: MIT
// What every program built on the window does once its application object
// exists, before it makes the window.
#pragma once

namespace digitwin {

// Keeps Qt from writing settings of its own (its file dialog would), loads
// Qt's own Russian texts (the file dialog's captions and buttons, the message
// boxes' buttons), registers the accessibility of the window's own controls,
// sets up the fonts (see SetUpFonts) and shows the focus on every control that
// has it (see focus_style.h).
void SetUpApplication();

}  // namespace digitwin
