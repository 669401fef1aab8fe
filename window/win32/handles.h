// SPDX-License-Identifier: MIT
// Owners of the system's handles and COM objects, so that nothing the view
// makes is freed by hand and nothing is freed twice or left behind when a
// step fails half-way:
//
//   UniqueHandle<Handle, Free>  one GDI or USER handle, freed by Free when
//                               the owner goes or is given another; the
//                               aliases below name the usual ones
//   WindowDc                    a window's (or the screen's) DC, released
//   PaintDc                     the DC of a WM_PAINT, its painting ended
//   SelectedObject              an object selected into a DC, the DC's
//                               previous one selected back
//   ComPtr<Interface>           one reference to a COM object, released
//
// Each owner moves and cannot be copied; Get() lends the handle without
// giving it up, Release() gives it up.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <unknwn.h>

#include <utility>

namespace digitwin::win32 {

template <typename Handle, auto Free>
class UniqueHandle {
  public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    [[nodiscard]] Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // Frees the handle held, if any, and holds handle instead.
    void Reset(Handle handle = nullptr) {
        if (handle_ != nullptr && handle_ != handle) {
            Free(handle_);
        }
        handle_ = handle;
    }
    [[nodiscard]] Handle Release() { return std::exchange(handle_, nullptr); }

  private:
    Handle handle_ = nullptr;
};

namespace handle_free {
inline void GdiObject(HGDIOBJ object) {
    DeleteObject(object);
}
inline void MemoryDc(HDC dc) {
    DeleteDC(dc);
}
inline void ImageList(HIMAGELIST list) {
    ImageList_Destroy(list);
}
inline void Menu(HMENU menu) {
    DestroyMenu(menu);
}
inline void Library(HMODULE module) {
    FreeLibrary(module);
}
}  // namespace handle_free

using UniqueFont = UniqueHandle<HFONT, handle_free::GdiObject>;
using UniqueBitmap = UniqueHandle<HBITMAP, handle_free::GdiObject>;
using UniqueMemoryDc = UniqueHandle<HDC, handle_free::MemoryDc>;
using UniqueImageList = UniqueHandle<HIMAGELIST, handle_free::ImageList>;
// A menu not yet given to a window: a window destroys its own menu.
using UniqueMenu = UniqueHandle<HMENU, handle_free::Menu>;
using UniqueLibrary = UniqueHandle<HMODULE, handle_free::Library>;

// The DC of a window (nullptr: the screen), released with the owner.
class WindowDc {
  public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    [[nodiscard]] HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    HWND window_;
    HDC dc_;
};

// The painting of a WM_PAINT, from BeginPaint to EndPaint.
class PaintDc {
  public:
    explicit PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc() { EndPaint(window_, &paint_); }
    [[nodiscard]] HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }
    // The part of the window to paint.
    [[nodiscard]] const RECT& Dirty() const { return paint_.rcPaint; }

  private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// object selected into dc for the owner's life; the DC's previous object of
// that kind is selected back after it.
class SelectedObject {
  public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) {
            SelectObject(dc_, previous_);
        }
    }

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

// One reference to a COM object of Interface.
template <typename Interface>
class ComPtr {
  public:
    ComPtr() = default;
    // Takes over a reference the caller holds (as a creation gives it).
    explicit ComPtr(Interface* object) : object_(object) {}
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            Reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    ~ComPtr() { Reset(); }

    [[nodiscard]] Interface* Get() const { return object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Releases the object held, if any, and gives the place of the pointer
    // for a call that hands out a new reference.
    [[nodiscard]] Interface** Receive() {
        Reset();
        return &object_;
    }
    // The same place as a void**, for the calls that take any interface.
    [[nodiscard]] void** ReceiveAny() { return reinterpret_cast<void**>(Receive()); }
    void Reset() {
        if (object_ != nullptr) {
            std::exchange(object_, nullptr)->Release();
        }
    }

  private:
    Interface* object_ = nullptr;
};

}  // namespace digitwin::win32
