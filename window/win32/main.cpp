// SPDX-License-Identifier: MIT
// digitwin.exe: the windowed game on the Win32 API. The main window, not a
// hidden application window, owns the taskbar button; the program ends when
// it is closed. A puzzle named on the command line (one dropped onto the
// program, or opened with it) is loaded once the window is shown.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "form_events.h"
#include "frm_main.h"
#include "system_io.h"
#include "wide_text.h"
#include "win32_view.h"

namespace {

// The first argument as an absolute path in UTF-8, as the file dialog gives
// its paths; empty without one. commandLine is what follows the program's
// name: only a command line with arguments has them split, so that a start
// without one loads no more of the system than before.
std::string StartFile(const wchar_t* commandLine) {
    const std::wstring_view rest(commandLine != nullptr ? commandLine : L"");
    if (rest.find_first_not_of(L" \t") == std::wstring_view::npos) {
        return {};
    }
    const std::vector<std::string> arguments = digit::sys::CommandLineArguments(0, nullptr);
    if (arguments.empty() || arguments.front().empty()) {
        return {};
    }
    const std::wstring given = digitwin::win32::Widen(arguments.front());
    const DWORD room = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    std::wstring full(room, L'\0');
    const DWORD length =
        room == 0 ? 0 : GetFullPathNameW(given.c_str(), room, full.data(), nullptr);
    return digitwin::win32::Narrow(length > 0 && length < room
                                       ? std::wstring_view(full.data(), length)
                                       : std::wstring_view(given));
}

// What the user is told when the system refuses the window or one of its
// parts (a class, a control, a font, the menu, the timer): it happens when
// the system runs out of the handles it gives programs.
constexpr wchar_t StartFailure[] =
    L"Не удалось открыть окно игры: системе не хватило ресурсов.\r\n"
    L"Закройте другие программы и запустите игру снова.";

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR commandLine,
                    int showCommand) {
    // COM starts when the file dialog or a screen reader first needs it.
    int exitCode = 1;
    {
        digitwin::win32::Win32View view(instance);
        digitwin::TfrmMain form(view);
        digitwin::win32::FormEvents events(form);
        if (view.Create(events)) {
            view.Show(showCommand);
            if (const std::string path = StartFile(commandLine); !path.empty()) {
                form.OpenStartFile(path);
            }
            exitCode = view.Run();
        } else {
            MessageBoxW(nullptr, StartFailure, L"Судоку", MB_OK | MB_ICONERROR);
        }
    }
    return exitCode;
}
