// SPDX-License-Identifier: MIT
#include "utf16_win32.h"

#include <windows.h>

#include <climits>

namespace digit::sys {

std::wstring Utf16(const std::string& text) {
    // The API takes the size as an int and fails on zero, so an empty text and one over INT_MAX
    // bytes both give an empty result.
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // The first call only measures; given an explicit size, it counts no terminating zero.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8(const wchar_t* wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // 0 is a failed call, 1 the terminating zero alone; "é" gives 3.
    if (length <= 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    return text;
}

}  // namespace digit::sys
