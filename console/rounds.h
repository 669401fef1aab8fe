// SPDX-License-Identifier: MIT
// The rounds of a console game: auto-fill, hint board, move prompt.
#pragma once

#include <cstdint>

#include "console.h"
#include "game_state.h"

namespace digit {

// Reads one answer line: a number, then the rest of the line is discarded.
// An answer that is not a number raises EInOutError only after its line has
// been read to the end. At the end of the input every answer is 0.
std::int32_t ReadAnswer(TextInput& input);

// The board with the candidates of every empty cell that has two or none
// (" < 27> ", " <   > "); blanks for three or more. Gives false when some
// empty cell has no candidate left, true otherwise.
[[nodiscard]] bool PrintHints(ConsoleOutput& out, const GameState& game);

// Asks for row, column and value until the move is legal, then places it and
// gives the digit; gives -1, changing nothing, when the value is outside 1..9.
std::int8_t AskMove(Console& console, GameState& game);

// Plays rounds until the board is full, a dead end shows, or the player
// leaves, then writes "The end... " with "You win! :)" or "You lose! :(".
// Errors of the input pass out to the caller.
void RunRounds(Console& console, GameState& game, bool& gameActive, std::int8_t& lastMove);

}  // namespace digit
