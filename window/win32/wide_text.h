// SPDX-License-Identifier: MIT
// The one conversion between the form's UTF-8 texts and the UTF-16 texts of
// the Win32 API.
#pragma once

#include <string>
#include <string_view>

namespace digitwin::win32 {

// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD.
std::wstring Widen(std::string_view text);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view text);

}  // namespace digitwin::win32
