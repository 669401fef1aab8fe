// SPDX-License-Identifier: MIT
// The Win32 view of the form: the main window TfrmMain with its menu, its
// controls and its timer, drawn with the system's own controls and the
// window's grid (string_grid.h). It draws what the form asks for and
// forwards the user's actions to the form's handlers (view_events.h); it has
// no rule of its own.
//
// The window is built from the form's description (window_layout.h) at
// 96 dpi and scaled to its monitor's DPI (the program is per-monitor DPI
// aware), also when it moves to another monitor. Keys: Tab and Shift+Tab
// move the focus in the tab order; Enter, F2, F3, F5, F10 and the Alt
// letters do what the form's key rules decide (key_rules.h): the default
// button, the flat buttons, the last announcement again, and the menus,
// opened with their first item selected, the letters also in a Latin
// keyboard layout.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "announcer.h"
#include "dpi_scale.h"
#include "frm_view.h"
#include "handles.h"
#include "key_rules.h"
#include "speed_button.h"
#include "view_events.h"
#include "window_layout.h"

namespace digitwin::win32 {

class StringGrid;

class Win32View final : public FrmView {
  public:
    explicit Win32View(HINSTANCE instance);
    Win32View(const Win32View&) = delete;
    Win32View& operator=(const Win32View&) = delete;
    ~Win32View() override;

    // Makes the window, hidden, and runs events.FormCreate once its
    // controls exist; false when the system refused to make it or any of
    // its classes, menus, fonts, controls or its timer.
    [[nodiscard]] bool Create(ViewEvents& events);
    // Shows the window, centred on its monitor the first time.
    void Show(int showCommand);
    // Runs the event loop until the window is closed; gives the exit code.
    int Run();
    // One step of the event loop before a message is dispatched: handles
    // the window's own keys (see above); true when message was used up.
    bool TranslateKey(const MSG& message);
    HWND Handle() const { return window_; }

    // ---- FrmView ----
    void SetCellText(int column, int row, std::string_view text,
                     std::string_view spokenName) override;
    void DrawSeparators() override;
    [[nodiscard]] int UpDownPosition(UpDownId which) const override;
    void SetUpDownPosition(UpDownId which, int position) override;
    void SetPlayButtonEnabled(PlayButton which, bool enabled) override;
    void ShowMessage(std::string_view text) override;
    std::optional<std::string> RunOpenDialog(std::string_view proposedName) override;
    void CloseWindow() override;
    bool WaitWhileBusy(BusySignal& done) override;

    // Says text to a screen reader, whatever has the focus.
    void Announce(std::string_view text, Urgency urgency) override;
    // Puts the focus on the grid and has a screen reader say its current
    // cell, also when the grid had the focus already.
    [[nodiscard]] std::optional<BoardPlace> FocusedBoardCell() const override;
    void FocusGrid() override;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The parts of HandleMessage; an empty answer is the system's to give.
    // WM_DESTROY: the window is gone, and with it the program's loop.
    void Closed();
    void MoveToNewDpi(UINT dpi, const RECT& suggested);
    std::optional<LRESULT> DrawFlatButton(const DRAWITEMSTRUCT& item) const;
    std::optional<LRESULT> EditColours(HDC dc, HWND control) const;
    // WM_GETICON: an icon given to the window, else its class's.
    LRESULT IconOf(WPARAM size, LPARAM dpi) const;
    // The control that had the focus when the window was left gets it back
    // when the window is active again, the grid if it cannot.
    void RememberFocus();
    void RestoreFocus();
    std::optional<LRESULT> SetCursorOver();
    // Takes UISF_HIDEFOCUS out of a WM_CHANGEUISTATE, in wParam.
    std::optional<LRESULT> KeepFocusFramesShown(WPARAM& wParam);

    HFONT FontOf(int id) const;
    // WM_CREATE: the fonts, the controls, the pictures, the client size and
    // the timer; false when the system refused what the window needs.
    bool BuildWindow();
    // The two fonts at scale_; false, and the fonts as they were, when the
    // system could not make them.
    bool CreateFonts();
    // The controls in their places at scale_, with their fonts; false when
    // the system refused any of them.
    bool CreateControls();
    // The control of row with its ID, in its place at scale_; nullptr when
    // the system refused it.
    HWND CreateControl(const layout::ControlRow& row, int id);
    // A child window of class className for row, with its text, place and
    // font; nullptr when the system refused it.
    HWND MakeChild(const layout::ControlRow& row, int id, DWORD exStyle, const wchar_t* className,
                   DWORD style);
    // An up-down at its width, stepping its edit over the values' range.
    HWND CreateUpDown(const layout::ControlRow& row, int id);
    // A flat button with its picture, named by its key for a screen reader.
    HWND CreateSpeedButton(const layout::ControlRow& row, int id);
    // The flat buttons' tooltips, made when the mouse first comes.
    void CreateTips();
    void SetButtonPictures();
    // Sizes the window so that its client area is the layout's at scale_.
    void FitClientArea();
    // Lays everything out again for a new DPI.
    void ApplyScale(DpiScale scale);
    void Command(int id, int notification);
    // A key of the form's rules (key_rules.h) that message brings, if any.
    std::optional<Key> KeyOf(const MSG& message) const;
    FocusAt FocusNow() const;
    // Opens the menu bar's menu at place menu with its first item selected.
    void OpenMenu(std::size_t menu) const;
    // The answer to WM_MENUCHAR: the entry of menu whose Alt letter
    // character is, in either keyboard layout.
    LRESULT MenuCharacter(wchar_t character, HMENU menu) const;
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    // A message that the busy wait holds back until the load has ended.
    bool HeldBack(const MSG& message) const;

    HINSTANCE instance_;
    bool registered_ = false;  // both window classes
    HWND window_ = nullptr;
    ViewEvents* events_ = nullptr;
    StringGrid* grid_ = nullptr;
    DpiScale scale_;
    UniqueFont controlFont_;
    UniqueFont gridFont_;
    UniqueImageList okPictures_;
    UniqueImageList abortPictures_;
    HWND tips_ = nullptr;
    bool tipsTried_ = false;
    SpeedButton sbHelp_;
    SpeedButton sbAuto_;
    std::unique_ptr<Announcer> announcer_;
    HWND lastFocus_ = nullptr;  // the control that gets the focus back on activation
    bool built_ = false;        // WM_CREATE made all the window needs
    bool centred_ = false;
    bool busy_ = false;
    bool closed_ = false;
};

}  // namespace digitwin::win32
