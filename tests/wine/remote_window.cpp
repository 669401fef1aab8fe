// SPDX-License-Identifier: MIT
#include "remote_window.h"

#include <array>

namespace digitwin_driver {

namespace {

// A SendMessage to another process that never hangs the driver: a program
// that stopped answering makes the call fail after this time. (Not
// SMTO_ABORTIFHUNG: Wine takes a program that has just shown its window
// for a hung one and fails such a call at once.)
constexpr UINT AnswerLimitMs = 5000;

constexpr UINT GridGetTextLength = WM_APP + 1;
constexpr UINT GridGetText = WM_APP + 2;
constexpr int GridTextUnits = 64;

struct TopLevelSearch {
    DWORD id;
    std::wstring_view windowClass;
    std::wstring_view caption;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<TopLevelSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.id && IsWindowVisible(window) && ClassOf(window) == search.windowClass &&
        (search.caption.empty() || TextOf(window) == search.caption)) {
        search.found.push_back(window);
    }
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM context) {
    auto& children = *reinterpret_cast<std::vector<HWND>*>(context);
    if (GetParent(window) == children.front()) {
        children.push_back(window);
    }
    return TRUE;
}

}  // namespace

RemoteProgram::RemoteProgram(const std::wstring& program, const std::wstring& folder,
                             const std::wstring& arguments) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty()) {
        commandLine += L" " + arguments;
    }
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folder.c_str(), &startup, &started)) {
        CloseHandle(started.hThread);
        process_ = started.hProcess;
        id_ = started.dwProcessId;
    }
}

RemoteProgram::~RemoteProgram() {
    if (process_ == nullptr) {
        return;
    }
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

bool RemoteProgram::WaitForExit(DWORD limitMs, DWORD& exitCode) const {
    return WaitForSingleObject(process_, limitMs) == WAIT_OBJECT_0 &&
           GetExitCodeProcess(process_, &exitCode);
}

HWND FindTopLevel(DWORD id, std::wstring_view windowClass, std::wstring_view caption) {
    TopLevelSearch search{id, windowClass, caption, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found.empty() ? nullptr : search.found.front();
}

std::vector<HWND> DialogsOf(DWORD id) {
    TopLevelSearch search{id, L"#32770", L"", {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> ChildrenOf(HWND parent) {
    // The first entry is the parent, so the callback can tell direct
    // children from grandchildren; it is dropped before returning.
    std::vector<HWND> children{parent};
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
    children.erase(children.begin());
    return children;
}

std::wstring ClassOf(HWND window) {
    std::array<wchar_t, 256> name{};
    const int length = GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return std::wstring(name.data(), length > 0 ? static_cast<size_t>(length) : 0);
}

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, AnswerLimitMs, &length)) {
        return L"<no answer>";
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_BLOCK, AnswerLimitMs, &copied)) {
        return L"<no answer>";
    }
    text.resize(copied <= length ? copied : length);
    return text;
}

std::wstring MessageBoxText(HWND box) {
    if (HWND text = GetDlgItem(box, 0xFFFF)) {
        return TextOf(text);
    }
    for (HWND child : ChildrenOf(box)) {
        if (CompareStringOrdinal(ClassOf(child).c_str(), -1, L"Static", -1, TRUE) == CSTR_EQUAL) {
            std::wstring text = TextOf(child);
            if (!text.empty()) {
                return text;
            }
        }
    }
    return L"";
}

RECT RectInClient(HWND parent, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool GridCellText(const RemoteProgram& program, HWND grid, int column, int row,
                  std::wstring& text) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(grid, GridGetTextLength, static_cast<WPARAM>(column), row, SMTO_BLOCK,
                             AnswerLimitMs, &length) ||
        length >= GridTextUnits) {
        return false;
    }
    constexpr SIZE_T bytes = GridTextUnits * sizeof(wchar_t);
    void* remote =
        VirtualAllocEx(program.Process(), nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr) {
        return false;
    }
    std::array<wchar_t, GridTextUnits> copy{};
    DWORD_PTR copied = 0;
    const bool ok =
        SendMessageTimeoutW(grid, GridGetText, MAKEWPARAM(column, row),
                            reinterpret_cast<LPARAM>(remote), SMTO_BLOCK, AnswerLimitMs, &copied) &&
        ReadProcessMemory(program.Process(), remote, copy.data(), bytes, nullptr) &&
        copied == length;
    VirtualFreeEx(program.Process(), remote, 0, MEM_RELEASE);
    if (ok) {
        text.assign(copy.data(), static_cast<size_t>(copied));
    }
    return ok;
}

void PostClick(HWND button) {
    PostMessageW(button, BM_CLICK, 0, 0);
}

void PostKey(HWND window, UINT key) {
    const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    constexpr LPARAM Repeat = 1;
    constexpr LPARAM WasDown = LPARAM{1} << 30;
    constexpr LPARAM Released = LPARAM{1} << 31;
    PostMessageW(window, WM_KEYDOWN, key, Repeat | scanCode);
    PostMessageW(window, WM_KEYUP, key, Repeat | scanCode | WasDown | Released);
}

void PostMenuCommand(HWND window, int id) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

std::string Printable(std::wstring_view text) {
    std::wstring escaped;
    for (wchar_t unit : text) {
        if (unit == L'\r') {
            escaped += L"\\r";
        } else if (unit == L'\n') {
            escaped += L"\\n";
        } else {
            escaped += unit;
        }
    }
    if (escaped.empty()) {
        return "";
    }
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, escaped.data(), static_cast<int>(escaped.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, escaped.data(), static_cast<int>(escaped.size()), utf8.data(),
                        size, nullptr, nullptr);
    return utf8;
}

}  // namespace digitwin_driver
