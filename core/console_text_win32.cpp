// SPDX-License-Identifier: MIT
#include "console_text_win32.h"

#include <algorithm>
#include <string>

namespace digit::sys {

namespace {

// The most UTF-16 units one WriteConsoleW is given: older consoles refuse
// a write larger than their 64 KiB buffer.
constexpr std::size_t LargestPiece = 8192;

}  // namespace

bool WriteConsoleText(HANDLE console, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // UTF-8 in pieces that end on a whole sequence, so that no character
        // is cut in two; a piece of LargestPiece bytes never gives more units.
        std::size_t end = std::min(text.size(), done + LargestPiece);
        if (end < text.size()) {
            const std::size_t cut = end;
            while (end > done && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
                --end;
            }
            if (end == done) {
                end = cut;  // no lead byte: not UTF-8, cut anywhere
            }
        }
        const auto size = static_cast<int>(end - done);
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        const int length =
            MultiByteToWideChar(CP_UTF8, 0, text.data() + done, size, wide.data(), size);
        if (length == 0) {
            return false;
        }
        const wchar_t* units = wide.data();
        auto left = static_cast<DWORD>(length);
        while (left > 0) {
            DWORD written = 0;
            if (!WriteConsoleW(console, units, left, &written, nullptr) || written == 0) {
                return false;
            }
            units += written;
            left -= written;
        }
        done = end;
    }
    return true;
}

}  // namespace digit::sys
