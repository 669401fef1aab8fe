// SPDX-License-Identifier: MIT
// Says a short text to a screen reader, whatever has the focus: through UI
// Automation's notification event where the system has it (Windows 10
// 1709 and later), else through a live region, a text of the window that a
// screen reader reads whenever it changes. Which of the two is found on the
// first announcement, so that the DLLs of both wait until then.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>

#include "handles.h"

namespace digitwin::win32 {

class Announcer {
  public:
    // window: the main window, which the announcements come from; the live
    // region, when needed, is made as its child with ID regionId on the
    // first announcement.
    Announcer(HWND window, int regionId);
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;
    ~Announcer();

    // An assertive text is one a notification asks to be said in full and
    // before what waits; a live region is polite either way.
    void Say(const std::wstring& text, bool assertive = false);
    // Said after the text said just before, which it neither interrupts nor
    // replaces: a notification of an activity of its own that asks for
    // every one to be said. A live region holds one text, and a second set
    // at once would replace the first before a screen reader read it, so
    // there nothing is said.
    void SayAfter(const std::wstring& text);
    // The live region, or nullptr when notifications are used or nothing
    // was announced yet.
    HWND Region() const { return region_; }

  private:
    void Prepare();
    void Notify(const std::wstring& text, int processing, const wchar_t* activityId);

    using RaiseNotification = HRESULT(WINAPI*)(void* provider, int kind, int processing,
                                               BSTR displayString, BSTR activityId);
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, void** provider);

    HWND window_;
    int regionId_;
    bool prepared_ = false;
    UniqueLibrary automation_;
    RaiseNotification raise_ = nullptr;
    HostProviderFromHwnd hostProvider_ = nullptr;
    HWND region_ = nullptr;
};

}  // namespace digitwin::win32
