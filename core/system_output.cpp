// SPDX-License-Identifier: MIT
// The rules of whole-file output that every platform shares: which names may
// be taken, and the whole write of a file.
#include "system_output.h"

namespace digit::sys {

bool RefusesName(PathKind kind, bool replace, std::string& why) {
    switch (kind) {
        case PathKind::Missing:
            return false;
        case PathKind::RegularFile:
            if (replace) {
                return false;
            }
            why = "File exists";
            return true;
        case PathKind::SymbolicLink:
            why = "is a symbolic link, which is never replaced";
            return true;
        case PathKind::Other:
            break;
    }
    why = "is not a regular file, which is never replaced";
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, bool replace,
                    std::string& why) {
    PendingFile file;
    return BeginFile(path, replace, file, why) &&
           WriteToFile(file, bytes.data(), bytes.size(), why) && FinishFile(file, replace, why);
}

}  // namespace digit::sys
