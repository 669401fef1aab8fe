// SPDX-License-Identifier: MIT
/* bare_window_win32_controls: the cheapest Win32 program that makes what
 * digitwin.exe's window is made of, and nothing of digitwin itself: the same
 * manifest (common controls 6, per-monitor DPI awareness), the same menu
 * bar, a client area of 687 x 399 px, and the same 16 controls of the same
 * classes and styles in the same places, each given a Tahoma font (the
 * grid a window class of its own that paints only its background, the two
 * flat buttons owner-drawn with their caption alone), made while the window
 * is hidden. bench/window_start_wine.sh times digitwin.exe's start against
 * it, to tell what the system costs for such a window from what digitwin
 * adds. A size on the command line is ignored: the window has
 * digitwin.exe's. Built by that script with mingw-w64 and
 * bench/bare_window_win32_controls.rc, linked statically as digitwin.exe. */
#include <windows.h>

#include <commctrl.h>

enum Kind { Plain, Edit, UpDown };

struct Place {
    enum Kind kind;
    const wchar_t* className;
    const wchar_t* text;
    DWORD exStyle;
    DWORD style;
    int left, top, width, height;
};

/* digitwin.exe's controls at 96 dpi, in its order of creation. */
static const struct Place Places[] = {
    {Plain, L"STATIC", L"Матрица игры:", 0, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 8, 8, 88, 16},
    {Plain, L"BareGrid", L"", 0, WS_TABSTOP | WS_BORDER, 8, 30, 665, 265},
    {Plain, L"STATIC", L"Ваш ход:", 0, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 8, 312, 53, 16},
    {Plain, L"STATIC", L"Строка", 0, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 82, 312, 41, 16},
    {Edit, WC_EDITW, L"5", WS_EX_CLIENTEDGE, WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, 144, 309,
     81, 24},
    {UpDown, UPDOWN_CLASSW, L"", 0, WS_TABSTOP | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
     225, 309, 16, 24},
    {Plain, L"STATIC", L"Столбец", 0, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 82, 342, 49, 16},
    {Edit, WC_EDITW, L"5", WS_EX_CLIENTEDGE, WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, 144, 339,
     81, 24},
    {UpDown, UPDOWN_CLASSW, L"", 0, WS_TABSTOP | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
     225, 339, 16, 24},
    {Plain, L"STATIC", L"Значение", 0, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 82, 372, 56, 16},
    {Edit, WC_EDITW, L"5", WS_EX_CLIENTEDGE, WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, 144, 369,
     81, 24},
    {UpDown, UPDOWN_CLASSW, L"", 0, WS_TABSTOP | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
     225, 369, 16, 24},
    {Plain, WC_BUTTONW, L"Сделать ход", 0, WS_TABSTOP | WS_DISABLED | BS_DEFPUSHBUTTON, 256, 310,
     145, 81},
    {Plain, WC_BUTTONW, L"Отменить ход", 0, WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON, 407, 310, 145,
     81},
    {Plain, WC_BUTTONW, L"Подсказка", 0, WS_DISABLED | BS_OWNERDRAW, 558, 310, 115, 41},
    {Plain, WC_BUTTONW, L"Автоход", 0, WS_DISABLED | BS_OWNERDRAW, 558, 350, 115, 41},
};

static LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM) {
        const DRAWITEMSTRUCT* item = (const DRAWITEMSTRUCT*)lParam;
        wchar_t caption[32];
        GetWindowTextW(item->hwndItem, caption, 32);
        RECT place = item->rcItem;
        FillRect(item->hDC, &place, (HBRUSH)(COLOR_BTNFACE + 1));
        SetBkMode(item->hDC, TRANSPARENT);
        DrawTextW(item->hDC, caption, -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return TRUE;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

static HMENU MenuBar(void) {
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 2002, L"&Загрузить из файла...");
    AppendMenuW(file, MF_SEPARATOR, 0, NULL);
    AppendMenuW(file, MF_STRING, 2004, L"&Выход");
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 2007, L"&Разделители");
    AppendMenuW(help, MF_SEPARATOR, 0, NULL);
    AppendMenuW(help, MF_STRING, 2006, L"&О программе...");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, (UINT_PTR)file, L"&Файл");
    AppendMenuW(bar, MF_POPUP, (UINT_PTR)help, L"&Помощь");
    return bar;
}

static HFONT Tahoma(int height) {
    LOGFONTW font = {0};
    font.lfHeight = -height;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    lstrcpyW(font.lfFaceName, L"Tahoma");
    return CreateFontIndirectW(&font);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show) {
    (void)previous;
    (void)commandLine;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = BareProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    WNDCLASSW gridClass = windowClass;
    gridClass.lpfnWndProc = DefWindowProcW;
    gridClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    gridClass.lpszClassName = L"BareGrid";
    if (!RegisterClassW(&windowClass) || !RegisterClassW(&gridClass)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT outer = {0, 0, 687, 399};
    AdjustWindowRectEx(&outer, style, TRUE, WS_EX_APPWINDOW);
    HWND window = CreateWindowExW(WS_EX_APPWINDOW, L"BareWindow", L"Судоку", style, CW_USEDEFAULT,
                                  CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                                  NULL, MenuBar(), instance, NULL);
    if (window == NULL) {
        return 1;
    }
    HFONT controlFont = Tahoma(13);
    HFONT gridFont = Tahoma(19);
    HWND edit = NULL;
    for (int k = 0; k < (int)(sizeof Places / sizeof Places[0]); ++k) {
        const struct Place* place = &Places[k];
        HWND control = CreateWindowExW(place->exStyle, place->className, place->text,
                                       WS_CHILD | WS_VISIBLE | place->style, place->left,
                                       place->top, place->width, place->height, window,
                                       (HMENU)(INT_PTR)(1001 + k), instance, NULL);
        SendMessageW(control, WM_SETFONT, (WPARAM)(k == 1 ? gridFont : controlFont), FALSE);
        if (place->kind == Edit) {
            edit = control;
        } else if (place->kind == UpDown) {
            SendMessageW(control, UDM_SETBUDDY, (WPARAM)edit, 0);
            SendMessageW(control, UDM_SETRANGE32, 1, 9);
            SendMessageW(control, UDM_SETPOS32, 0, 5);
        }
    }
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return (int)message.wParam;
}
