// SPDX-License-Identifier: MIT
// Fonts and the viewer on Windows: the font's file as GDI hands it over
// (GetFontData of the whole font), and ShellExecuteW's "open".
#include <windows.h>

#include <shellapi.h>

#include <cwctype>

#include "system_desktop.h"
#include "utf16_win32.h"

namespace digit::sys {

namespace {

// Copies an installed font's bytes out of GDI by selecting the font into a memory device context,
// and passes a document's path to the shell to open. GDI answers a request for a missing font with
// a substitute, so SameName compares the face really selected with the one asked for, ignoring
// case. Both public functions convert their text with Utf16 first and report failure through their
// result and why.
bool SameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (std::towlower(a[k]) != std::towlower(b[k])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ReadSystemFont(const std::string& family, bool bold, std::string& bytes, std::string& why) {
    const std::wstring name = Utf16(family);
    // Set ahead of the checks, so that each failing return below already carries it; after a
    // success the text means nothing.
    why = "the font " + family + (bold ? " Bold" : "") + " is not installed";
    // lfFaceName has room for LF_FACESIZE characters, terminator included. The copy below writes
    // none, so the zeroed structure supplies it.
    if (name.empty() || name.size() >= LF_FACESIZE) {
        return false;
    }
    LOGFONTW wanted{};
    wanted.lfHeight = -2048;
    wanted.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wanted.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    name.copy(wanted.lfFaceName, name.size());
    HDC context = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontIndirectW(&wanted);
    bool found = false;
    if (context != nullptr && font != nullptr) {
        HGDIOBJ previous = SelectObject(context, font);
        wchar_t face[LF_FACESIZE] = {};
        // The system puts another font in place of a missing one: refuse that.
        if (GetTextFaceW(context, LF_FACESIZE, face) > 0 && SameName(face, name)) {
            // Without a buffer the call only gives the size; the second call must then deliver
            // exactly that many bytes.
            const DWORD size = GetFontData(context, 0, 0, nullptr, 0);
            if (size != GDI_ERROR && size > 0) {
                bytes.assign(size, '\0');
                found = GetFontData(context, 0, 0, bytes.data(), size) == size;
            }
        }
        // A font cannot be deleted properly while a context has it selected, so the previous one
        // goes back first.
        SelectObject(context, previous);
    }
    if (font != nullptr) {
        DeleteObject(font);
    }
    if (context != nullptr) {
        DeleteDC(context);
    }
    return found;
}

bool OpenInViewer(const std::string& path, std::string& why) {
    const std::wstring file = Utf16(path);
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32) {
        why = "no program opens it (ShellExecute gave " + std::to_string(result) + ")";
        return false;
    }
    return true;
}

}  // namespace digit::sys
