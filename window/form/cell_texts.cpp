// SPDX-License-Identifier: MIT
#include "cell_texts.h"

namespace digitwin {

std::string BoardCellText(digit::Cell cell) {
    return digit::IsEmpty(cell) ? std::string(" ") : std::to_string(cell);
}

std::string HintCellText(const digit::CellHint& hint) {
    // An empty cell of class NoHint also takes this path and gets the single space, without the
    // brackets that mark candidates.
    if (!digit::IsEmpty(hint.cell) || hint.hintClass == digit::HintClass::NoHint) {
        return BoardCellText(hint.cell);
    }
    return " <" + std::string(hint.candidates.View()) + "> ";
}

}  // namespace digitwin
