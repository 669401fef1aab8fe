// SPDX-License-Identifier: MIT
// The core's load of a puzzle run on a thread of its own, so that a read
// that takes long (a pipe whose writer sends nothing yet, a huge file) does
// not stop the window: it keeps painting, its timer keeps ticking, and it
// can be closed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "busy_signal.h"
#include "file_access.h"
#include "game_state.h"
#include "puzzle_reader.h"

namespace digitwin {

struct LoadReport {
    digit::FailureKind kind;
    std::string kindName;
    std::string message;
};

// What LoadPuzzle left, with its reports in the order it made them, for the
// form to show on the window's own thread.
struct LoadOutcome {
    digit::GameState game;
    bool gameActive = false;
    std::vector<LoadReport> reports;
};

// Waits until the signal fires (true) or the window is closed (false).
using BusyWait = std::function<bool(BusySignal&)>;

// Runs LoadPuzzle on path through files, starting from a copy of game, on a
// worker thread.
// A load that ends within a few milliseconds returns at once. A longer one
// is waited for with waitWhileBusy. Gives nothing when the window was closed
// first: the load is abandoned, its thread ends on its own whenever the read
// returns, and what it read goes nowhere.
[[nodiscard]] std::optional<LoadOutcome> LoadInBackground(const std::string& path,
                                                          const digit::FileAccess& files,
                                                          const digit::GameState& game,
                                                          const BusyWait& waitWhileBusy);

}  // namespace digitwin
