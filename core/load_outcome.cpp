// SPDX-License-Identifier: MIT
#include "load_outcome.h"

namespace digit {

// Judges a finished load by its flag and its board together, and words a failure by its kind
// alone.
bool LoadStartsGame(const GameState& game, bool gameActive) {
    return gameActive && game.emptyCount() > 0;
}

std::string_view LoadFailurePrefix(FailureKind kind) {
    return kind == FailureKind::OpenFailure ? "Input file open error! "
                                            : "Input file format error! ";
}

}  // namespace digit
