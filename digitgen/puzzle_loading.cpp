// SPDX-License-Identifier: MIT
#include "puzzle_loading.h"

#include <cstdint>

#include "load_outcome.h"
#include "messages.h"
#include "puzzle_reader.h"

namespace digitgen {

// Runs digit::LoadPuzzle and reports its failures through Error. Success is read from gameActive,
// which starts at 0; board is overwritten even when the result is false, so callers must test the
// result first.
bool LoadWithReport(const std::string& path, digit::Board& board) {
    digit::GameState game;
    std::uint8_t gameActive = 0;
    digit::LoadPuzzle(
        path, game, gameActive,
        [&path](digit::FailureKind kind, const std::string& kindName, const std::string& message) {
            Error(path + ": " + std::string(digit::LoadFailurePrefix(kind)) + kindName + ": " +
                  message);
        });
    board = game.board;
    return gameActive == 1;
}

}  // namespace digitgen
