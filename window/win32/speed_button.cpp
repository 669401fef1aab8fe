// SPDX-License-Identifier: MIT
#include "speed_button.h"

#include <windowsx.h>

namespace digitwin::win32 {

namespace {
// Gap between picture and caption in pixels at 96 dpi; Draw scales it.
constexpr int PictureSpacing = 4;
}

SpeedButton::~SpeedButton() {
    // The subclass holds a raw pointer to this object, so it must come off when the object goes
    // before its window. When the window went first, WM_NCDESTROY has already set window_ to null
    // and nothing is left to do. The window itself is not destroyed here.
    if (window_ != nullptr && IsWindow(window_) != FALSE) {
        RemoveWindowSubclass(window_, SubclassProc, 0);
    }
}

HWND SpeedButton::Create(HWND parent, int id, const wchar_t* caption, Picture picture,
                         const RECT& place, DpiScale scale) {
    picture_ = picture;
    scale_ = scale;
    images_ = CreatePictureList(picture_, scale_);
    const HWND made = CreateWindowExW(
        0, WC_BUTTONW, caption, WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_OWNERDRAW, place.left,
        place.top, place.right - place.left, place.bottom - place.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (made == nullptr) {
        return nullptr;
    }
    // Without its own handling of the mouse and the keys it would be a
    // plain button that takes the focus: not one to keep.
    if (SetWindowSubclass(made, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this)) == FALSE) {
        DestroyWindow(made);
        return nullptr;
    }
    // HandleMessage works on window_, not on the handle the message came for, so this must be set
    // before the subclass gets its first message.
    window_ = made;
    return window_;
}

void SpeedButton::SetScale(DpiScale scale) {
    scale_ = scale;
    images_ = CreatePictureList(picture_, scale);
    InvalidateRect(window_, nullptr, TRUE);
}

void SpeedButton::Draw(const DRAWITEMSTRUCT& item) const {
    const HDC dc = item.hDC;
    RECT rect = item.rcItem;
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    // Both flags set give the sunken edge, hot_ alone the raised one. pressed_ alone, when the
    // mouse was dragged off with its button held, is raised too: letting go there makes no click.
    if (enabled && (pressed_ || hot_)) {
        DrawEdge(dc, &rect, pressed_ && hot_ ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }

    wchar_t caption[64] = {};
    const int length = GetWindowTextW(window_, caption, 64);
    SIZE text{};
    GetTextExtentPoint32W(dc, caption, length, &text);
    const int side = scale_(PictureSize);
    const int spacing = scale_(PictureSpacing);
    // Picture and caption side by side, centred together; a pressed button
    // shows them one pixel down and right.
    const int shift = enabled && pressed_ && hot_ ? 1 : 0;
    // With a rect from 0 to 100, a 16 pixel picture, a gap of 4 and a caption 40 wide, the group
    // takes 60: left is 20 and the caption starts at 40.
    const int left = (rect.left + rect.right - (side + spacing + text.cx)) / 2 + shift;
    const int middle = (rect.top + rect.bottom) / 2 + shift;
    ImageList_Draw(images_.Get(), enabled ? 0 : 1, dc, left, middle - side / 2, ILD_TRANSPARENT);

    SetBkMode(dc, TRANSPARENT);
    RECT textRect{left + side + spacing, middle - text.cy / 2, rect.right,
                  middle - text.cy / 2 + text.cy};
    const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
    if (enabled) {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextW(dc, caption, length, &textRect, format);
    } else {
        // Embossed, as a disabled caption is drawn on the button face.
        OffsetRect(&textRect, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextW(dc, caption, length, &textRect, format);
        OffsetRect(&textRect, -1, -1);
        // The shadow copy must come last, to lie over the light one drawn a pixel lower and to the
        // right.
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
        DrawTextW(dc, caption, length, &textRect, format);
    }
}

bool SpeedButton::MouseInside(LPARAM lParam) const {
    RECT client{};
    GetClientRect(window_, &client);
    // While the mouse is captured the point can lie left of or above the button, so the
    // coordinates are read as signed.
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, at) != FALSE;
}

void SpeedButton::SetLook(bool hot, bool pressed) {
    // Every mouse move ends up here, so an unchanged look costs no repaint.
    if (hot != hot_ || pressed != pressed_) {
        hot_ = hot;
        pressed_ = pressed;
        InvalidateRect(window_, nullptr, FALSE);
    }
}

void SpeedButton::Click() const {
    // BM_CLICK is sent straight to the window and arrives even while it is disabled, hence the
    // check.
    if (IsWindowEnabled(window_) != FALSE) {
        SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), BN_CLICKED),
                     reinterpret_cast<LPARAM>(window_));
    }
}

LRESULT CALLBACK SpeedButton::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR /*id*/, DWORD_PTR self) {
    auto* const button = reinterpret_cast<SpeedButton*>(self);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, SubclassProc, 0);
        button->window_ = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return button->HandleMessage(message, wParam, lParam);
}

LRESULT SpeedButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The button's own handling of the mouse would take the focus: the
    // clicks are handled here instead, and keys never reach it.
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // With the capture, the release arrives here even when the mouse has left the button.
            // A double click's second press comes as WM_LBUTTONDBLCLK and counts as a press of its
            // own.
            SetCapture(window_);
            SetLook(true, true);
            return 0;
        case WM_MOUSEMOVE:
            if (!tracking_) {
                TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window_, 0};
                // A tracking request ends with the one WM_MOUSELEAVE it brings, so that message
                // clears tracking_ and the next move asks again. A failed request leaves the flag
                // false and is retried too.
                tracking_ = TrackMouseEvent(&track) != FALSE;
            }
            SetLook(MouseInside(lParam), pressed_);
            return 0;
        case WM_MOUSELEAVE:
            tracking_ = false;
            SetLook(false, pressed_);
            return 0;
        case WM_LBUTTONUP: {
            // Decided before ReleaseCapture, which sends WM_CAPTURECHANGED at once and leaves no
            // capture to test. That also clears pressed_, so the parent's handler runs with the
            // button already up.
            const bool click = GetCapture() == window_ && MouseInside(lParam);
            ReleaseCapture();
            if (click) {
                Click();
            }
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Comes after a normal release and also when another window takes the capture, so the
            // button does not stay pressed without a WM_LBUTTONUP.
            SetLook(hot_, false);
            return 0;
        case BM_CLICK:
            Click();
            return 0;
        case WM_ENABLE:
            if (wParam == FALSE) {
                SetLook(false, false);
            }
            break;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
            return 0;
        case WM_GETDLGCODE:
            // Keeps a dialog's key handling from treating it as a push button, which could become
            // the default one.
            return DLGC_STATIC;
        default:
            break;
    }
    return DefSubclassProc(window_, message, wParam, lParam);
}

}  // namespace digitwin::win32
