// SPDX-License-Identifier: MIT
// The view's answers to the form: cell texts, separators, up-down
// positions, play buttons, message boxes, the file dialog, closing, the busy
// wait and the announcements.
#include <windows.h>

#include <commdlg.h>

#include <vector>

#include "control_ids.h"
#include "late_libraries.h"
#include "string_grid.h"
#include "wide_text.h"
#include "win32_view.h"

namespace digitwin::win32 {

namespace {

constexpr UINT WakeMessage = WM_APP + 10;
// Room for any path the dialog can give, long paths included.
constexpr DWORD PathRoom = 32768;

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring CurrentFolder() {
    std::vector<wchar_t> folder(PathRoom, L'\0');
    const DWORD length = GetCurrentDirectoryW(PathRoom, folder.data());
    return length > 0 && length < PathRoom ? std::wstring(folder.data(), length) : std::wstring();
}

std::wstring ProgramFolder() {
    std::vector<wchar_t> path(PathRoom, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), PathRoom);
    std::wstring program(path.data(), length < PathRoom ? length : 0);
    const std::size_t slash = program.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : program.substr(0, slash);
}

// Where the dialog opens first, so that confirming the proposal loads it
// wherever the game was started from: the current folder if it holds name,
// else the bundled puzzles beside the program, else the current folder.
std::wstring FirstPuzzleFolder(const std::wstring& name) {
    const std::wstring current = CurrentFolder();
    if (IsFile(current + L"\\" + name)) {
        return current;
    }
    const std::wstring bundled = ProgramFolder() + L"\\puzzles";
    return IsFolder(bundled) ? bundled : current;
}

int UpDownIdOf(UpDownId which) {
    switch (which) {
        case UpDownId::udI:
            return IdUdI;
        case UpDownId::udJ:
            return IdUdJ;
        case UpDownId::udK:
        default:
            return IdUdK;
    }
}

// The user's keys and clicks wait in the queue while a load runs and are
// dropped when it has ended, as the Qt view drops them: they were meant for
// a board the user had not seen yet. Everything else is handled meanwhile:
// painting, the timer, the wake-up, and on the frame only the buttons that
// move, minimize or close the window, and Alt+F4.
//
// Handles the messages waiting outside the user's input; false at WM_QUIT,
// which is posted again for the main loop.
bool DispatchWhileBusy() {
    struct Range {
        UINT first, last;
    };
    constexpr Range Passed[] = {{0, WM_NCMOUSEMOVE - 1},
                                {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK},
                                {WM_NCXBUTTONDBLCLK + 1, WM_KEYFIRST - 1},
                                {WM_KEYLAST + 1, WM_MOUSEFIRST - 1},
                                {WM_MOUSELAST + 1, 0xFFFFFFFF}};
    MSG message{};
    for (const Range& range : Passed) {
        while (PeekMessageW(&message, nullptr, range.first, range.last, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return false;
            }
            const bool frame =
                message.message >= WM_NCMOUSEMOVE && message.message <= WM_NCXBUTTONDBLCLK;
            const bool allowed = message.wParam == HTCLOSE || message.wParam == HTCAPTION ||
                                 message.wParam == HTMINBUTTON;
            if (frame && message.message != WM_NCMOUSEMOVE && !allowed) {
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

// Alt+F4 asks to close the window: the first key with Alt held is looked
// at, and taken only when it is that one.
void DispatchAltF4() {
    MSG key{};
    if (PeekMessageW(&key, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_NOREMOVE | PM_NOYIELD) &&
        key.wParam == VK_F4 &&
        PeekMessageW(&key, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_REMOVE | PM_NOYIELD)) {
        DispatchMessageW(&key);
    }
}

// Drops the keys and clicks that waited during the load, and shows the
// cursor of what lies under it again.
void DropWaitingInput() {
    MSG input{};
    while (PeekMessageW(&input, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
           PeekMessageW(&input, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    SetCursorPos(cursor.x, cursor.y);
}

}  // namespace

void Win32View::SetCellText(int column, int row, std::string_view text,
                            std::string_view spokenName) {
    grid_->SetCellText(column, row, Widen(text), Widen(spokenName));
}

void Win32View::DrawSeparators() {
    grid_->DrawSeparators();
}

int Win32View::UpDownPosition(UpDownId which) const {
    const HWND upDown = Control(UpDownIdOf(which));
    BOOL failed = FALSE;
    const auto position =
        static_cast<int>(SendMessageW(upDown, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
    // The edit's text is not a number of the range (something other than
    // the up-down wrote it): the up-down's own position, which it gives
    // then, is shown again, so that the move made is the one on the screen.
    if (failed != FALSE) {
        SendMessageW(upDown, UDM_SETPOS32, 0, position);
    }
    return position;
}

void Win32View::SetUpDownPosition(UpDownId which, int position) {
    // The up-down shows the position in its buddy edit itself.
    SendMessageW(Control(UpDownIdOf(which)), UDM_SETPOS32, 0, position);
}

void Win32View::SetPlayButtonEnabled(PlayButton which, bool enabled) {
    const int id = which == PlayButton::bbMakeChoice ? IdBbMakeChoice
                   : which == PlayButton::sbHelp     ? IdSbHelp
                                                     : IdSbAuto;
    const HWND button = Control(id);
    // A button that had the focus gives it to the grid before it is
    // disabled, so that the keys keep a place to go.
    if (!enabled && GetFocus() == button) {
        FocusGrid();
    }
    EnableWindow(button, enabled ? TRUE : FALSE);
}

void Win32View::ShowMessage(std::string_view text) {
    MessageBoxW(window_, Widen(text).c_str(), Widen(layout::Caption).c_str(), MB_OK);
}

std::optional<std::string> Win32View::RunOpenDialog(std::string_view proposedName) {
    const std::wstring proposed = Widen(proposedName);
    std::vector<wchar_t> path(PathRoom, L'\0');
    proposed.copy(path.data(), std::min<std::size_t>(proposed.size(), PathRoom - 1));
    // A bare name opens in the first puzzle folder; a path in its own.
    const bool bare = proposed.find_first_of(L"\\/:") == std::wstring::npos;
    const std::wstring firstFolder = bare ? FirstPuzzleFolder(proposed) : std::wstring();

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window_;
    // The filter's name and pattern, each ended by a zero, and a zero after.
    const layout::FileDialog& described = layout::OpenDialog;
    std::wstring filter = Widen(described.filterName);
    filter += L'\0';
    filter += Widen(described.filterPattern);
    filter += L'\0';
    const std::wstring title = Widen(described.title);
    const std::wstring defaultSuffix = Widen(described.defaultSuffix);
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = PathRoom;
    dialog.lpstrInitialDir = bare && !firstFolder.empty() ? firstFolder.c_str() : nullptr;
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = defaultSuffix.c_str();
    // A name that does not exist is accepted: the load reports it. The
    // current folder stays where the program was started.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    const FileDialogFunctions* const late = FileDialogLibrary();
    if (late == nullptr) {
        MessageBoxW(window_, L"Не удалось открыть окно выбора файла.",
                    Widen(layout::Caption).c_str(), MB_OK | MB_ICONERROR);
        return std::nullopt;
    }
    if (late->getOpenFileName(&dialog) == FALSE) {
        return std::nullopt;
    }
    return Narrow(path.data());
}

void Win32View::CloseWindow() {
    if (window_ != nullptr && !closed_) {
        SendMessageW(window_, WM_CLOSE, 0, 0);
    }
}

bool Win32View::WaitWhileBusy(BusySignal& done) {
    if (closed_) {
        return false;
    }
    busy_ = true;
    const HWND window = window_;
    ScopedWaker waker(done, [window] { PostMessageW(window, WakeMessage, 0, 0); });
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    bool quit = false;
    while (!done.Fired() && !closed_ && !quit) {
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE,
                                    QS_POSTMESSAGE | QS_SENDMESSAGE | QS_PAINT | QS_TIMER |
                                        QS_ALLPOSTMESSAGE | QS_MOUSEBUTTON,
                                    0);
        quit = !DispatchWhileBusy();
        if (!quit) {
            DispatchAltF4();
        }
    }
    busy_ = false;
    if (closed_ || quit) {
        return false;
    }
    DropWaitingInput();
    return true;
}

void Win32View::Announce(std::string_view text, Urgency urgency) {
    if (announcer_ == nullptr) {
        return;
    }
    if (urgency == Urgency::FollowUp) {
        announcer_->SayAfter(Widen(text));
    } else {
        announcer_->Say(Widen(text), urgency == Urgency::Assertive);
    }
}

std::optional<BoardPlace> Win32View::FocusedBoardCell() const {
    if (grid_ == nullptr || GetFocus() != grid_->Handle()) {
        return std::nullopt;
    }
    return BoardPlace{.row = grid_->SelectedRow(), .column = grid_->SelectedColumn()};
}

}  // namespace digitwin::win32
