#include "candidates.h"

namespace digit {

std::uint8_t CandidateScan(DigitSet set, CandidateText& text) {
    std::uint8_t used = 0;
    text.length = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        if (Contains(set, digit)) {
            ++used;
        } else {
            text.chars[text.length++] = static_cast<char>('0' + digit);
        }
    }
    return used;
}

HintClass HintRule(std::uint8_t usedCount, const CandidateText& text) {
    if (usedCount <= 6) {
        return HintClass::NoHint;
    }
    return text.length == 0 ? HintClass::DeadEnd : HintClass::ShowCandidates;
}

void ScanHints(const GameState& game, HintBoard& hints, std::uint8_t& gameActive) {
    gameActive = 1;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            CellHint& hint = hints[CellIndex(row, column)];
            hint.cell = game.board[CellIndex(row, column)];
            if (!IsEmpty(hint.cell)) {
                continue;
            }
            const std::uint8_t used =
                CandidateScan(UsedDigits(game.rowSets, game.columnSets, game.boxSets, row, column),
                              hint.candidates);
            hint.hintClass = HintRule(used, hint.candidates);
            if (hint.hintClass == HintClass::DeadEnd) {
                gameActive = 0;
            }
        }
    }
}

void FillSingles(GameState& game) {
    CandidateText candidates;
    bool placedInPass = true;
    while (placedInPass) {
        placedInPass = false;
        for (int row = 1; row <= 9; ++row) {
            for (int column = 1; column <= 9; ++column) {
                if (!IsEmpty(game.board[CellIndex(row, column)])) {
                    continue;
                }
                const std::uint8_t used = CandidateScan(
                    UsedDigits(game.rowSets, game.columnSets, game.boxSets, row, column),
                    candidates);
                if (used == 8) {
                    PlaceDigit(game, row, column, candidates.chars[0] - '0');
                    placedInPass = true;
                }
            }
        }
    }
}

}  // namespace digit
