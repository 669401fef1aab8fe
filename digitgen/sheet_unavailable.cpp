// SPDX-License-Identifier: MIT
// The worksheet of a digitgen built without Qt Gui (as the Windows cross
// build, for which Debian has no Qt): every other command works, and the
// sheet command says why it cannot.
#include "sheet.h"

namespace digitgen {

bool MakeSheet(const std::vector<SheetPuzzle>& /*puzzles*/, const SheetOptions& /*options*/,
               std::string& /*pdf*/, std::string& error) {
    error = "this digitgen was built without Qt Gui, which the worksheet needs";
    return false;
}

}  // namespace digitgen
