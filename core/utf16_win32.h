// SPDX-License-Identifier: MIT
// The conversions between the program's UTF-8 texts and the UTF-16 that the
// Windows API takes and gives, for the Windows system layer.
#pragma once

#include <string>

namespace digit::sys {

// UTF-8 to UTF-16; an invalid byte becomes U+FFFD.
std::wstring Utf16(const std::string& text);

// A zero-terminated UTF-16 text to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8(const wchar_t* wide);

}  // namespace digit::sys
