// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <oleacc.h>
#include <unknwn.h>

#include "handles.h"
#include "late_libraries.h"

namespace digitwin::win32 {

namespace {

// NotificationKind_Other and NotificationProcessing_ImportantMostRecent of
// UI Automation: a result the user asked for, the newest one replacing any
// still unspoken.
constexpr int NotificationKindOther = 4;
constexpr int ImportantMostRecent = 1;
constexpr int ImportantAll = 0;  // NotificationProcessing_ImportantAll
constexpr int AllInTurn = 2;     // NotificationProcessing_All: each, when its turn comes

// UI Automation's LiveSetting property and its value Polite.
constexpr GUID LiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr int LivePolite = 1;
// The event that tells a screen reader a live region changed (Windows 8).
constexpr DWORD LiveRegionChanged = 0x8019;

template <typename Function>
Function Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Marks the region as polite live text, so that a screen reader speaks its
// changes; where the system lacks the property service, the region still
// sends its events.
void MarkLive(HWND region, const AccessibilityFunctions& late) {
    ComPtr<IAccPropServices> services;
    if (FAILED(late.coCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IAccPropServices, services.ReceiveAny()))) {
        return;
    }
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = LivePolite;
    services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                          LiveSettingProperty, polite);
}

// A string of COM's, freed with its owner.
class SystemString {
  public:
    SystemString(const AccessibilityFunctions& late, BSTR text) : late_(late), text_(text) {}
    SystemString(const SystemString&) = delete;
    SystemString& operator=(const SystemString&) = delete;
    ~SystemString() { late_.sysFreeString(text_); }
    [[nodiscard]] BSTR Get() const { return text_; }

  private:
    const AccessibilityFunctions& late_;
    BSTR text_;
};

}  // namespace

Announcer::Announcer(HWND window, int regionId) : window_(window), regionId_(regionId) {}

void Announcer::Prepare() {
    prepared_ = true;
    automation_.Reset(
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (automation_) {
        raise_ = Lookup<RaiseNotification>(automation_.Get(), "UiaRaiseNotificationEvent");
        hostProvider_ = Lookup<HostProviderFromHwnd>(automation_.Get(), "UiaHostProviderFromHwnd");
    }
    if (raise_ == nullptr || hostProvider_ == nullptr) {
        // Visible but of no size: a hidden window's changes are not spoken.
        region_ = CreateWindowExW(
            0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(regionId_)),
            reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
        if (const AccessibilityFunctions* const late = AccessibilityLibraries()) {
            MarkLive(region_, *late);
        }
    }
}

Announcer::~Announcer() = default;

void Announcer::Say(const std::wstring& text, bool assertive) {
    if (!prepared_) {
        Prepare();
    }
    if (region_ != nullptr) {
        SetWindowTextW(region_, text.c_str());
        NotifyWinEvent(LiveRegionChanged, region_, OBJID_CLIENT, CHILDID_SELF);
        return;
    }
    Notify(text, assertive ? ImportantAll : ImportantMostRecent, L"digitwin");
}

void Announcer::SayAfter(const std::wstring& text) {
    if (!prepared_) {
        Prepare();
    }
    if (region_ == nullptr) {
        Notify(text, AllInTurn, L"digitwin.after");
    }
}

void Announcer::Notify(const std::wstring& text, int processing, const wchar_t* activityId) {
    const AccessibilityFunctions* const late = AccessibilityLibraries();
    ComPtr<IUnknown> provider;
    // No region could be made: nothing to say it with.
    if (late == nullptr || raise_ == nullptr || hostProvider_ == nullptr ||
        FAILED(hostProvider_(window_, provider.ReceiveAny())) || !provider) {
        return;
    }
    const SystemString display(
        *late, late->sysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    const SystemString activity(*late, late->sysAllocString(activityId));
    raise_(provider.Get(), NotificationKindOther, processing, display.Get(), activity.Get());
}

}  // namespace digitwin::win32
