// SPDX-License-Identifier: MIT
// Reaching the windows of another process through the Win32 API, as a user
// or an assistive tool would: the program started, its main window found by
// class, its dialogs and message boxes found among the top-level windows,
// texts read, clicks posted. Every wait polls with a time limit, and every
// call into the other process has one, so that a window that never comes
// or a program that stops answering fails the run instead of hanging it.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <string_view>
#include <vector>

namespace digitwin_driver {

// The program under test, started by StartProgram and ended by its
// destructor if it is still running.
class RemoteProgram {
  public:
    // Starts program in folder with arguments after its name (already quoted
    // as the command line needs them), if any.
    RemoteProgram(const std::wstring& program, const std::wstring& folder,
                  const std::wstring& arguments = L"");
    ~RemoteProgram();
    RemoteProgram(const RemoteProgram&) = delete;
    RemoteProgram& operator=(const RemoteProgram&) = delete;

    bool Started() const { return process_ != nullptr; }
    DWORD Id() const { return id_; }
    HANDLE Process() const { return process_; }
    // Waits for the program to end; its exit code, or nothing after the limit.
    bool WaitForExit(DWORD limitMs, DWORD& exitCode) const;

  private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// Polls every 20 ms until found() gives a window or limitMs have passed.
template <typename Find>
HWND WaitForWindow(DWORD limitMs, Find found) {
    const ULONGLONG end = GetTickCount64() + limitMs;
    for (;;) {
        if (HWND window = found()) {
            return window;
        }
        if (GetTickCount64() >= end) {
            return nullptr;
        }
        Sleep(20);
    }
}

// Polls every 20 ms until holds() is true or limitMs have passed.
template <typename Holds>
bool Eventually(DWORD limitMs, Holds holds) {
    const ULONGLONG end = GetTickCount64() + limitMs;
    while (!holds()) {
        if (GetTickCount64() >= end) {
            return false;
        }
        Sleep(20);
    }
    return true;
}

// The visible top-level window of process `id` with this class, and this
// caption unless the caption is empty; nullptr when there is none.
HWND FindTopLevel(DWORD id, std::wstring_view windowClass, std::wstring_view caption);
// Every visible top-level window of process `id` of the dialog class #32770.
std::vector<HWND> DialogsOf(DWORD id);
std::vector<HWND> ChildrenOf(HWND parent);

std::wstring ClassOf(HWND window);
// The window's text through WM_GETTEXT, which Windows copies across processes.
std::wstring TextOf(HWND window);
// The text of a message box: its static control 0xFFFF, or else the first
// static control with a text.
std::wstring MessageBoxText(HWND box);
// The rectangle of `child` in the client coordinates of `parent`.
RECT RectInClient(HWND parent, HWND child);

// A time limit on a call into another process that no message time limit
// covers: a COM call through a proxy waits for the other side for as long
// as it takes. When the call has not returned within limitMs, the driver
// prints "FAILED ..." with `what`, ends the process that owns `window` and
// ends itself with exit code 1, rather than hang the run.
class CallBound {
  public:
    CallBound(HWND window, const char* what, DWORD limitMs);
    ~CallBound();
    CallBound(const CallBound&) = delete;
    CallBound& operator=(const CallBound&) = delete;

  private:
    static void CALLBACK Expired(void* bound, BOOLEAN timerFired);

    HWND window_;
    // The line said on expiry, made beforehand: the stuck call may hold the
    // heap's lock, so the expiry allocates nothing.
    std::string failure_;
    HANDLE timer_ = nullptr;
};

// The board grid of another process as a screen reader reads it: its
// accessible table (MSAA), whose cells' names say what they show. Each
// call to the table is bounded by a CallBound.
// COM must be started on the calling thread.
class RemoteGridTable {
  public:
    RemoteGridTable() = default;
    ~RemoteGridTable();
    RemoteGridTable(const RemoteGridTable&) = delete;
    RemoteGridTable& operator=(const RemoteGridTable&) = delete;

    // Asks grid for its table; false when it gives none in time.
    bool Connect(HWND grid);
    // The text cell (column, row), 0..9 each, shows, as its name says it;
    // false when the name cannot be read.
    bool CellText(int column, int row, std::wstring& text) const;

  private:
    HWND grid_ = nullptr;
    IAccessible* table_ = nullptr;
};

// Posts a click on a button; the handler may run a modal box, so the click
// must not wait for it.
void PostClick(HWND button);
// Posts a press and release of the key `key` to `window`, as the keyboard
// would deliver them to the control with the focus.
void PostKey(HWND window, UINT key);
// Posts the menu command `id` to the main window.
void PostMenuCommand(HWND window, int id);

// UTF-8 for the report, with line breaks written as \r and \n.
std::string Printable(std::wstring_view text);

}  // namespace digitwin_driver
