// SPDX-License-Identifier: MIT
#include "remote_window.h"

#include <array>
#include <string>

namespace digitwin_driver {

namespace {

bool StartsWith(const std::wstring& text, const std::wstring& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The text a cell shows, worked back from the name a screen reader says for
// it. A header's name ("строка 3", "столбец 7") shows its number; a board
// cell's name ends in what the cell holds, "5" (", дано" after a given),
// "варианты 1 и 6", "один вариант 7", "тупик" or "пусто", shown as "5",
// " <16> ", " <7> ", " <> " and " ". A name of another form is returned as
// it is, so that a check against the shown text fails on it.
std::wstring ShownTextOfName(std::wstring name) {
    const std::wstring given = L", дано";
    if (name.size() >= given.size() &&
        name.compare(name.size() - given.size(), given.size(), given) == 0) {
        name.resize(name.size() - given.size());
    }
    const std::size_t comma = name.rfind(L", ");
    const std::wstring held = comma == std::wstring::npos ? name : name.substr(comma + 2);
    for (const std::wstring header : {L"строка ", L"столбец "}) {
        if (comma == std::wstring::npos && StartsWith(held, header)) {
            return held.substr(header.size());
        }
    }
    if (held == L"пусто") {
        return L" ";
    }
    if (held == L"тупик") {
        return L" <> ";
    }
    const std::wstring one = L"один вариант ";
    if (StartsWith(held, one)) {
        return L" <" + held.substr(one.size()) + L"> ";
    }
    const std::wstring two = L"варианты ";
    const std::wstring joined = L" и ";
    const std::size_t and_ = held.find(joined);
    if (StartsWith(held, two) && and_ != std::wstring::npos) {
        return L" <" + held.substr(two.size(), and_ - two.size()) +
               held.substr(and_ + joined.size()) + L"> ";
    }
    return held;
}

// A SendMessage to another process that never hangs the driver: a program
// that stopped answering makes the call fail after this time. (Not
// SMTO_ABORTIFHUNG: Wine takes a program that has just shown its window
// for a hung one and fails such a call at once.)
constexpr UINT AnswerLimitMs = 5000;

// The time a COM call to the grid's table may take. One takes milliseconds;
// Wine's calls between processes can take seconds on a loaded machine of
// two cores, so only a call that never returns waits so long.
constexpr DWORD TableCallLimitMs = 30000;

// The grid's table numbers its cells from 1: the 81 board cells row after
// row, then the header row (its corner first), then the header column
// below the corner.
LONG GridChildId(int column, int row) {
    if (row == 0) {
        return 82 + column;
    }
    if (column == 0) {
        return 91 + row;
    }
    return (row - 1) * 9 + column;
}

// The views are not copies, so the strings behind them must live until EnumWindows has returned.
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
    // The caption is compared last because TextOf sends a message and may wait for the time limit;
    // windows of other processes or classes are never asked.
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
    // A zero timeout only asks whether the program still runs. TerminateProcess returns before the
    // program is gone, hence the second, bounded wait.
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

// When the limit passes, exitCode is left untouched.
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
    // One unit more than the length, because the size given to WM_GETTEXT includes the terminating
    // null: a text of 5 units needs a buffer of 6.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_BLOCK, AnswerLimitMs, &copied)) {
        return L"<no answer>";
    }
    // The reported length may exceed the real text, and the text may change between the two
    // messages, so the copied count decides; the clamp drops the extra unit.
    text.resize(copied <= length ? copied : length);
    return text;
}

std::wstring MessageBoxText(HWND box) {
    if (HWND text = GetDlgItem(box, 0xFFFF)) {
        return TextOf(text);
    }
    for (HWND child : ChildrenOf(box)) {
        // Window class names are case-insensitive, so the comparison ignores case.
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
    // A RECT has the layout of two POINTs, so both corners are converted in one call.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

CallBound::CallBound(HWND window, const char* what, DWORD limitMs)
    : window_(window),
      failure_(std::string("FAILED ") + what + ": no answer within " +
               std::to_string(limitMs / 1000) + " s; the driver gives up\n") {
    if (!CreateTimerQueueTimer(&timer_, nullptr, Expired, this, limitMs, 0, WT_EXECUTEONLYONCE)) {
        timer_ = nullptr;
    }
}

CallBound::~CallBound() {
    if (timer_ != nullptr) {
        // Waits for an expiry that has begun, which ends the process anyway.
        DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
    }
}

void CALLBACK CallBound::Expired(void* bound, BOOLEAN /*timerFired*/) {
    const auto& self = *static_cast<const CallBound*>(bound);
    // Written past the C library: the stuck thread may be inside it.
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), self.failure_.data(),
              static_cast<DWORD>(self.failure_.size()), &written, nullptr);
    DWORD owner = 0;
    GetWindowThreadProcessId(self.window_, &owner);
    if (HANDLE program = OpenProcess(PROCESS_TERMINATE, FALSE, owner)) {
        TerminateProcess(program, 1);
        CloseHandle(program);
    }
    TerminateProcess(GetCurrentProcess(), 1);
}

RemoteGridTable::~RemoteGridTable() {
    if (table_ != nullptr) {
        const CallBound bound(grid_, "the grid's table is released", TableCallLimitMs);
        table_->Release();
    }
}

bool RemoteGridTable::Connect(HWND grid) {
    grid_ = grid;
    // What AccessibleObjectFromWindow does, with a time limit on the ask.
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(grid, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT), SMTO_BLOCK,
                             AnswerLimitMs, &answer) ||
        answer == 0) {
        return false;
    }
    // The table's proxy is made by a call into the grid's process.
    const CallBound bound(grid, "the grid's table is unpacked", TableCallLimitMs);
    return SUCCEEDED(ObjectFromLresult(static_cast<LRESULT>(answer), IID_IAccessible, 0,
                                       reinterpret_cast<void**>(&table_)));
}

bool RemoteGridTable::CellText(int column, int row, std::wstring& text) const {
    if (table_ == nullptr || column < 0 || column > 9 || row < 0 || row > 9) {
        return false;
    }
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = GridChildId(column, row);
    BSTR name = nullptr;
    HRESULT asked = E_FAIL;
    {
        const CallBound bound(grid_, "the grid's table names a cell", TableCallLimitMs);
        asked = table_->get_accName(child, &name);
    }
    if (FAILED(asked)) {
        return false;
    }
    // An empty name may come as no string at all.
    const std::wstring said(name != nullptr ? name : L"", name != nullptr ? SysStringLen(name) : 0);
    SysFreeString(name);
    text = ShownTextOfName(said);
    return true;
}

void PostClick(HWND button) {
    PostMessageW(button, BM_CLICK, 0, 0);
}

void PostKey(HWND window, UINT key) {
    // The scan code goes into bits 16 to 23, above the repeat count. For Enter, with scan code
    // 0x1C, the press carries 0x001C0001 and the release 0xC01C0001.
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
    // The first call only measures. The length is passed explicitly, so no terminating null is
    // counted, and a length of 0 would be an error, hence the early return above.
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, escaped.data(), static_cast<int>(escaped.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, escaped.data(), static_cast<int>(escaped.size()), utf8.data(),
                        size, nullptr, nullptr);
    return utf8;
}

}  // namespace digitwin_driver
