// SPDX-License-Identifier: MIT
// Bytes as a test failure prints them: printable ASCII as it stands, every
// other byte as an escape, so that a case of CR, NUL or Ctrl-Z bytes reads.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace digit::testing {

inline std::string Printable(std::string_view bytes, std::size_t most = 200) {
    std::string text = "\"";
    for (const char c : bytes.substr(0, most)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte >= 32 && byte < 127) {
            text += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            text += escape;
        }
    }
    text += '"';
    if (bytes.size() > most) {
        text += "... (" + std::to_string(bytes.size()) + " bytes)";
    }
    return text;
}

}  // namespace digit::testing
