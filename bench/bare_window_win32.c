// SPDX-License-Identifier: MIT
/* bare_window_win32 [WIDTHxHEIGHT]: the cheapest Win32 program that shows a
 * window like digitwin.exe's: one top-level window with a fixed border and a
 * client area of 687 x 399 px unless told otherwise, holding one label of
 * text in the system's font, and an event loop. bench/window_start_wine.sh
 * times digitwin.exe's start against it under the same Wine and X server.
 * Built by that script with mingw-w64, linked statically as digitwin.exe. */
#include <windows.h>

#include <stdlib.h>

static LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show) {
    (void)previous;
    int width = 687;
    int height = 399;
    if (commandLine != NULL && commandLine[0] != L'\0') {
        wchar_t* end = NULL;
        width = (int)wcstol(commandLine, &end, 10);
        height = (end != NULL && *end == L'x') ? (int)wcstol(end + 1, &end, 10) : 0;
        if (width <= 0 || height <= 0) {
            return 2;
        }
    }
    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = BareProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    if (!RegisterClassW(&windowClass)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer = {0, 0, width, height};
    AdjustWindowRect(&outer, style, FALSE);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Судоку", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  outer.right - outer.left, outer.bottom - outer.top, NULL, NULL,
                                  instance, NULL);
    if (window == NULL) {
        return 1;
    }
    CreateWindowExW(0, L"STATIC", L"Матрица игры:", WS_CHILD | WS_VISIBLE, 8, 8, 88, 16, window,
                    NULL, instance, NULL);
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return (int)message.wParam;
}
