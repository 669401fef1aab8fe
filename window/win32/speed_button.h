// SPDX-License-Identifier: MIT
// A flat picture button (sbHelp, sbAuto): an owner-drawn BUTTON that never
// takes the focus. It shows its picture and caption on the button face, a
// thin raised edge while the mouse is over it and a sunken one while it is
// pressed, and the greyed picture and embossed caption while disabled. A
// click, or BM_CLICK, while it is enabled sends BN_CLICKED to its parent.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "dpi_scale.h"
#include "handles.h"
#include "pictures.h"

namespace digitwin::win32 {

class SpeedButton {
  public:
    SpeedButton() = default;
    SpeedButton(const SpeedButton&) = delete;
    SpeedButton& operator=(const SpeedButton&) = delete;
    ~SpeedButton();

    // Makes the button as a child of parent in place, its picture at scale;
    // it starts disabled. nullptr when the system could not make it. A
    // picture the system could not make is left out.
    HWND Create(HWND parent, int id, const wchar_t* caption, Picture picture, const RECT& place,
                DpiScale scale);
    HWND Handle() const { return window_; }
    // The picture at the parent's new DPI.
    void SetScale(DpiScale scale);
    // Paints it, for the parent's WM_DRAWITEM.
    void Draw(const DRAWITEMSTRUCT& item) const;

  private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool MouseInside(LPARAM lParam) const;
    void SetLook(bool hot, bool pressed);
    void Click() const;

    HWND window_ = nullptr;
    Picture picture_ = Picture::LightBulb;
    DpiScale scale_;
    UniqueImageList images_;
    bool hot_ = false;
    bool pressed_ = false;
    bool tracking_ = false;
};

}  // namespace digitwin::win32
