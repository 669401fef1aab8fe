// SPDX-License-Identifier: MIT
// What both front ends make of a load: whether it starts a game, and the
// first words of the message that presents a failure of it.
#pragma once

#include <cstdint>
#include <string_view>

#include "game_state.h"
#include "puzzle_reader.h"

namespace digit {

// A load starts a game when it succeeded and left at least one empty cell: a
// file that fills every cell leaves nothing to play.
[[nodiscard]] bool LoadStartsGame(const GameState& game, bool gameActive);

// "Input file open error! " for a failure to open or close the file, "Input
// file format error! " for one while reading it; the kind name and the
// message follow (the window puts a line break between).
std::string_view LoadFailurePrefix(FailureKind kind);

}  // namespace digit
