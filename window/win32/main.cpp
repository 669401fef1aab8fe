// SPDX-License-Identifier: MIT
// digitwin.exe: the windowed game on the Win32 API. The main window, not a
// hidden application window, owns the taskbar button; the program ends when
// it is closed.
#include <windows.h>

#include "form_events.h"
#include "frm_main.h"
#include "win32_view.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int showCommand) {
    // COM starts when the file dialog or a screen reader first needs it.
    int exitCode = 1;
    {
        digitwin::win32::Win32View view(instance);
        digitwin::TfrmMain form(view);
        digitwin::win32::FormEvents events(form);
        if (view.Create(events)) {
            view.Show(showCommand);
            exitCode = view.Run();
        }
    }
    return exitCode;
}
