// SPDX-License-Identifier: MIT
// What a program that makes documents asks of the desktop: the file of an
// installed font, to embed it, and the opening of a finished document in
// the viewer the user has for its kind.
#pragma once

#include <string>

namespace digit::sys {

// Reads the whole font file of a family ("Tahoma"), its regular or bold
// face. On Windows the system's fonts are asked for it; elsewhere the
// Tahoma-metric fonts of Debian's fonts-wine package are the ones taken,
// so that both platforms embed the same file. False with why when there
// is no such font.
[[nodiscard]] bool ReadSystemFont(const std::string& family, bool bold, std::string& bytes,
                                  std::string& why);

// Hands the document at path to the desktop's viewer (xdg-open, or the
// shell's "open" on Windows), as one argument that no shell reads, and
// returns without waiting for the viewer. False with why when it could not
// be started.
[[nodiscard]] bool OpenInViewer(const std::string& path, std::string& why);

}  // namespace digit::sys
