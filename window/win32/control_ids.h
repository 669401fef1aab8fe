// SPDX-License-Identifier: MIT
// The identifiers of the Win32 main window's parts, the same for the window
// and for the tools that drive it from outside: the child controls' IDs
// (GetDlgCtrlID), the menu's command IDs (WM_COMMAND) and the window
// classes. What the grid shows is read through its accessible table.
#pragma once

namespace digitwin::win32 {

// The main window's class; its caption is "Судоку", as is every message
// box's, so tools find the main window by its class.
inline constexpr wchar_t MainWindowClass[] = L"TfrmMain";
// The board grid's class, a control of the window's own.
inline constexpr wchar_t StringGridClass[] = L"TStringGrid";

// Child controls, in the order of creation, which is also the tab order
// among those that take the focus. Labels are STATIC, edits EDIT, up-downs
// msctls_updown32; the four buttons are BUTTON, sbHelp and sbAuto owner-drawn
// ones that take no focus.
enum ControlId : int {
    IdLabel5 = 1001,
    IdStGr1 = 1002,
    IdLabel1 = 1003,
    IdLabel2 = 1004,
    IdEdtI = 1005,
    IdUdI = 1006,
    IdLabel3 = 1007,
    IdEdtJ = 1008,
    IdUdJ = 1009,
    IdLabel4 = 1010,
    IdEdtK = 1011,
    IdUdK = 1012,
    IdBbMakeChoice = 1013,
    IdBbCancel = 1014,
    IdSbHelp = 1015,
    IdSbAuto = 1016,
    // A text of no size that a screen reader reads when it changes, made
    // only where the system has no notification event for announcements.
    IdAnnouncement = 1017,
};

// Menu commands (WM_COMMAND with these IDs performs the items).
enum MenuCommandId : int {
    IdN2 = 2002,  // "&Загрузить из файла..."
    IdN4 = 2004,  // "&Выход"
    IdN6 = 2006,  // "&О программе..."
    IdN7 = 2007,  // "&Разделители"
};

}  // namespace digitwin::win32
