// SPDX-License-Identifier: MIT
#include "dpi_scale.h"

#include "handles.h"

namespace digitwin::win32 {

namespace {

// Finds the DPI to lay a window out at, and the outer rectangle for a wanted client area. Each
// public function looks up its newer user32.dll function once, on its first call, and keeps the
// pointer, null included, in a local static. Where a DPI function is missing or returns 0, the
// screen's device context is asked instead, and if that fails too, 96 is used.
template <typename Function>
Function SystemFunction(const wchar_t* module, const char* name) {
    // Finds only a module that is already loaded and adds no reference to it, so there is nothing
    // to free.
    const HMODULE handle = GetModuleHandleW(module);
    if (handle == nullptr) {
        return nullptr;
    }
    // The cast from the untyped address is what GetProcAddress is for.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle, name)));
}

DpiScale SystemScale() {
    const WindowDc screen(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return {dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI};
}

}  // namespace

DpiScale ScaleOfWindow(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow =
        SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0) {
            return {dpi};
        }
    }
    return SystemScale();
}

DpiScale SystemDpiScale() {
    // GetDpiForSystem (Windows 10) costs no device context.
    using GetDpiForSystemFunction = UINT(WINAPI*)();
    static const auto getDpiForSystem =
        SystemFunction<GetDpiForSystemFunction>(L"user32.dll", "GetDpiForSystem");
    if (getDpiForSystem != nullptr) {
        const UINT dpi = getDpiForSystem();
        if (dpi != 0) {
            return {dpi};
        }
    }
    return SystemScale();
}

RECT WindowRectForClient(SIZE clientSize, DWORD style, DWORD exStyle, bool hasMenu,
                         DpiScale scale) {
    // The client area starts at 0,0, so a frame pushes left and top below zero: the outer width is
    // right - left, not right.
    RECT rect{0, 0, clientSize.cx, clientSize.cy};
    using AdjustFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi =
        SystemFunction<AdjustFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjustForDpi != nullptr) {
        adjustForDpi(&rect, style, hasMenu ? TRUE : FALSE, exStyle, scale.dpi);
    } else {
        // This older call takes no DPI, so scale has no effect on the frame here.
        AdjustWindowRectEx(&rect, style, hasMenu ? TRUE : FALSE, exStyle);
    }
    return rect;
}

}  // namespace digitwin::win32
