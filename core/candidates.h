// SPDX-License-Identifier: MIT
// Candidates of empty cells: hints, dead ends and the single-candidate fill.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game_state.h"

namespace digit {

// The digits missing from a set, as the characters '1'..'9' in ascending order.
struct CandidateText {
    std::array<char, 9> chars{};
    std::uint8_t length = 0;

    std::string_view View() const { return {chars.data(), length}; }
};

// Replaces text with the digits 1..9 that set lacks and gives how many of the
// nine it holds (the used count; used count + text length is always 9).
// Bits 0 and 10..15 are never looked at.
std::uint8_t CandidateScan(DigitSet set, CandidateText& text);

enum class HintClass : std::uint8_t {
    NoHint,          // used count 0..6: three or more candidates, shown blank
    ShowCandidates,  // used count 7 or 8: the one or two candidates are shown
    DeadEnd,         // used count 9: no candidate; shown like ShowCandidates
};

// The hint class of an empty cell from its used count and its candidates.
// The scans' table of hints is made from it at compile time, so the
// threshold is stated here alone.
constexpr HintClass HintRule(std::uint8_t usedCount, const CandidateText& text) {
    if (usedCount <= 6) {
        return HintClass::NoHint;
    }
    return text.length == 0 ? HintClass::DeadEnd : HintClass::ShowCandidates;
}

// What a hint display shows for one cell.
struct alignas(16) CellHint {  // 16 bytes, copied as one
    Cell cell = EmptyCell;     // the board cell; candidates and hintClass only for EmptyCell
    CandidateText candidates;
    HintClass hintClass = HintClass::NoHint;
};

using HintBoard = std::array<CellHint, 81>;  // indexed like Board

// Classifies every cell of the board for a hint display, rows outer and
// columns inner, and gives whether the game can go on: true when no cell is
// a dead end, false when at least one is. The scan never stops early.
[[nodiscard]] bool ScanHints(const GameState& game, HintBoard& hints);

// Places every cell that has exactly one candidate, pass after pass, until a
// pass places nothing. Each placement is seen at once by every later cell,
// so two cells of one unit never both receive the same digit.
void FillSingles(GameState& game);

}  // namespace digit
