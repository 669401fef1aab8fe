// SPDX-License-Identifier: MIT
#include "cell_texts.h"

namespace digitwin {

CellContent BoardCellContent(digit::Cell cell, bool given) {
    if (digit::IsEmpty(cell)) {
        return {};
    }
    return {.kind = CellKind::Digit, .digit = cell, .candidates = {}, .given = given};
}

// A cell holding a digit, or one whose class is NoHint, takes the plain board's content, so an
// empty NoHint cell comes out as Empty. Only the remaining empty cells have their candidates
// looked at.
CellContent HintCellContent(const digit::CellHint& hint, bool given) {
    if (!digit::IsEmpty(hint.cell) || hint.hintClass == digit::HintClass::NoHint) {
        return BoardCellContent(hint.cell, given);
    }
    const std::string_view candidates = hint.candidates.View();
    return {.kind = candidates.empty() ? CellKind::DeadEnd : CellKind::Candidates,
            .digit = 0,
            .candidates = std::string(candidates),
            .given = false};
}

// DeadEnd shares the Candidates branch because its empty candidate string already yields " <> ",
// while "37" yields " <37> ".
std::string ShownText(const CellContent& content) {
    switch (content.kind) {
        case CellKind::Digit:
            return std::to_string(content.digit);
        case CellKind::Candidates:
        case CellKind::DeadEnd:
            return " <" + content.candidates + "> ";
        case CellKind::Empty:
            break;
    }
    return " ";
}

// The given flag can be false here because ShownText never reads it.
std::string BoardCellText(digit::Cell cell) {
    return ShownText(BoardCellContent(cell, false));
}

std::string HintCellText(const digit::CellHint& hint) {
    return ShownText(HintCellContent(hint, false));
}

}  // namespace digitwin
