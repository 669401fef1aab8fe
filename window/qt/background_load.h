// SPDX-License-Identifier: MIT
// The core's load of a puzzle run on a thread of its own, so that a read
// that takes long (a pipe whose writer sends nothing yet, a huge file) does
// not stop the window's event loop: it keeps painting, its timer keeps
// ticking, and it can be closed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_state.h"
#include "puzzle_reader.h"

class QEventLoop;

namespace digitwin {

struct LoadReport {
    digit::FailureKind kind;
    std::string kindName;
    std::string message;
};

// What LoadPuzzle left, with its reports in the order it made them, for the
// window to show on its own thread.
struct LoadOutcome {
    digit::GameState game;
    std::uint8_t gameActive = 0;
    std::vector<LoadReport> reports;
};

// Runs LoadPuzzle on path, starting from a copy of game, on a worker thread.
// A load that ends within a few milliseconds returns at once. A longer one
// runs waitLoop meanwhile, holding back the user's input (it is delivered
// afterwards, as to any busy program) and showing a busy cursor, until the
// load ends or waitLoop is told to quit. Gives nothing when waitLoop was
// quit first: the load is abandoned, its thread ends on its own whenever the
// read returns, and it never touches the window.
std::optional<LoadOutcome> LoadInBackground(const std::string& path, const digit::GameState& game,
                                            QEventLoop& waitLoop);

}  // namespace digitwin
