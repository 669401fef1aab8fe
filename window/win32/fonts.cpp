// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <cwchar>

namespace digitwin::win32 {

namespace {

int CALLBACK NoteFound(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metric*/, DWORD /*type*/,
                       LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FontInstalled(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// Under Wine on a system without the font, Debian's fonts-wine has a
// Tahoma-metric one, loaded for this process only.
bool TahomaAvailable() {
    if (FontInstalled(L"Tahoma")) {
        return true;
    }
    constexpr const wchar_t* WineTahomaFiles[] = {
        L"Z:\\usr\\share\\wine\\fonts\\tahoma.ttf",
        L"Z:\\usr\\share\\wine\\fonts\\tahomabd.ttf",
    };
    for (const wchar_t* file : WineTahomaFiles) {
        if (GetFileAttributesW(file) != INVALID_FILE_ATTRIBUTES) {
            AddFontResourceExW(file, FR_PRIVATE, nullptr);
        }
    }
    return FontInstalled(L"Tahoma");
}

}  // namespace

HFONT CreateWindowFont(int characterHeight, DpiScale scale) {
    LOGFONTW font{};
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != FALSE) {
        font = metrics.lfMessageFont;
    }
    static const bool tahoma = TahomaAvailable();
    if (tahoma || font.lfFaceName[0] == L'\0') {
        wcsncpy(font.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
    }
    // A negative height asks for the character height, without the
    // internal leading.
    font.lfHeight = -scale(characterHeight);
    font.lfWidth = 0;
    font.lfWeight = FW_NORMAL;
    font.lfItalic = FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    return CreateFontIndirectW(&font);
}

}  // namespace digitwin::win32
