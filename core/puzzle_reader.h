// SPDX-License-Identifier: MIT
// The puzzle file and the load sequence that both front ends run.
//
// A puzzle file holds the rows 1..9 of the board, each as nine numbers
// separated by blanks; after the ninth number of a row the rest of its line
// is discarded, so a comment may follow. A number 1..9 is a given digit, any
// other number an empty cell. Missing numbers read as 0, so a short file
// still loads; only a token that is not a number makes loading fail.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "file_access.h"
#include "game_state.h"
#include "text_input.h"

namespace digit {

// Reads the 81 cells row by row and counts the empty ones. An input failure
// ends it at once and passes on as EInOutError; the cells after the failed
// number keep what they held, and the count covers the cells read before it.
void ReadBoard(Board& board, EmptyCount& emptyCount, TextInput& input);

enum class FailureKind {
    OpenFailure,    // opening or closing the file failed
    FormatFailure,  // reading the file failed
};

// How a front end presents one failure of loading to the user.
using ReportAction =
    std::function<void(FailureKind kind, const std::string& kindName, const std::string& message)>;

// Loads the puzzle at path into the board and empty count of game. Afterwards
// gameActive is true when the puzzle was loaded and false after any failure;
// each failure was handed to report at the moment it happened (one load can
// report twice: a format failure, then a failure to close). The game's
// digit sets are rebuilt from whatever the board then holds.
// The file is reached through files: the system's own unless a test or a
// fuzz target hands in another.
void LoadPuzzle(const std::string& path, GameState& game, bool& gameActive,
                const ReportAction& report, const FileAccess& files = SystemFileAccess());

// The same load, read through the buffer of an input that has not been read
// yet, instead of one of its own: a program that reads its answers after
// the load keeps both reads in one buffer, and so in the memory of one, not
// two, that a start has to map. unread reads the file only for the load;
// afterwards it reads its own source again, from the start, as it was given.
void LoadPuzzle(const std::string& path, GameState& game, bool& gameActive,
                const ReportAction& report, const FileAccess& files, TextInput& unread);

}  // namespace digit
