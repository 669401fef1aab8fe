// SPDX-License-Identifier: MIT
// The one rule a loaded board can break before play begins: a digit that
// stands twice in a row, a column or a box. The reader takes any digits as
// they stand; the games check the board once it has been read, since no move
// can mend such a board and its auto-fill would still fill it to a "win".
#pragma once

#include <optional>

#include "game_state.h"

namespace digit {

enum class RuleUnit { Row, Column, Box };

// Two givens of one digit in one unit; the first is the earlier of the two
// in reading order (row after row, left to right).
struct RepeatedGiven {
    int digit;
    int firstRow;
    int firstColumn;
    int secondRow;
    int secondColumn;
    RuleUnit unit;
};

// The first given in reading order that repeats a digit of an earlier given,
// paired with that earlier one: sought in its row, then its column, then its
// box. Nothing when every digit stands at most once in each unit.
[[nodiscard]] std::optional<RepeatedGiven> FindRepeatedGiven(const Board& board);

}  // namespace digit
