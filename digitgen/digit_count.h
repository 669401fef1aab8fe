// SPDX-License-Identifier: MIT
// The number of digits in a digit set. std::popcount becomes a call into the
// compiler's support library on targets whose baseline has no
// population-count instruction (x86-64 without -mpopcnt, the Windows build),
// and the solver and the ladder count digits in their innermost loops; these
// few shifts and adds of the sixteen bits are inlined everywhere.
#pragma once

#include "game_state.h"

namespace digitgen {

constexpr int CountDigits(unsigned set) {
    set &= 0xFFFFU;
    set -= (set >> 1U) & 0x5555U;
    set = (set & 0x3333U) + ((set >> 2U) & 0x3333U);
    set = (set + (set >> 4U)) & 0x0F0FU;
    return static_cast<int>((set + (set >> 8U)) & 0x1FU);
}

static_assert(CountDigits(0) == 0 && CountDigits(digit::AllDigits) == 9 &&
              CountDigits(0xFFFFU) == 16 && CountDigits(0x0402U) == 2);

}  // namespace digitgen
