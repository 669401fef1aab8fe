// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <algorithm>
#include <cwchar>
#include <utility>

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
    const WindowDc screen(nullptr);
    EnumFontFamiliesExW(screen.Get(), &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

}  // namespace

UniqueFont CreateWindowFont(int characterHeight, DpiScale scale) {
    LOGFONTW font{};
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != FALSE) {
        font = metrics.lfMessageFont;
    }
    static const bool tahoma = FontInstalled(L"Tahoma");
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
    return UniqueFont(CreateFontIndirectW(&font));
}

namespace {

// How far right of a text's start its glyphs reach: its advance, less the
// space the last glyph leaves after itself.
int InkWidth(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ABC last{};
    if (!text.empty() && GetCharABCWidthsW(dc, text.back(), text.back(), &last) != FALSE) {
        return static_cast<int>(size.cx) - std::max(0, last.abcC);
    }
    return static_cast<int>(size.cx);
}

bool AllFit(HFONT font, std::span<const BoxedText> texts, DpiScale scale) {
    const WindowDc screen(nullptr);
    const SelectedObject selected(screen.Get(), font);
    return std::all_of(texts.begin(), texts.end(), [&](const BoxedText& boxed) {
        return InkWidth(screen.Get(), boxed.text) <= scale(boxed.width);
    });
}

constexpr int MostPixelsSmaller = 3;

}  // namespace

UniqueFont CreateFittingFont(int characterHeight, DpiScale scale,
                             std::span<const BoxedText> texts) {
    UniqueFont font = CreateWindowFont(characterHeight, scale);
    // At 96 dpi the boxes are the ones made for Tahoma's texts, whose glyphs
    // fit them; the measures can say a pixel more than a glyph shows.
    LOGFONTW shape{};
    if (!font || scale.dpi == USER_DEFAULT_SCREEN_DPI ||
        GetObjectW(font.Get(), sizeof shape, &shape) == 0) {
        return font;
    }
    for (int smaller = 1; smaller <= MostPixelsSmaller && !AllFit(font.Get(), texts, scale);
         ++smaller) {
        ++shape.lfHeight;  // heights are negative: one pixel smaller
        UniqueFont next(CreateFontIndirectW(&shape));
        if (!next) {
            break;  // the last one made is kept
        }
        font = std::move(next);
    }
    return font;
}

}  // namespace digitwin::win32
