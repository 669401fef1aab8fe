// SPDX-License-Identifier: MIT
// A puzzle file loaded with the games' own reader.
#pragma once

#include <string>

#include "game_state.h"

namespace digitgen {

// Loads the puzzle file at path as the games do. A failure is reported on
// standard error in the games' own words, after the path, and gives false.
bool LoadWithReport(const std::string& path, digit::Board& board);

}  // namespace digitgen
