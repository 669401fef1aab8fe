// SPDX-License-Identifier: MIT
// Every puzzle of the sources on a command line: files, or "-" for standard
// input, each read in the forms of collections (puzzle_collection.h). Its
// problems are reported as "NAME:LINE: message", through one ProblemList for
// the whole command.
#pragma once

#include <functional>
#include <string>

#include "game_state.h"
#include "messages.h"
#include "puzzle_collection.h"

namespace digitgen {

// What the games make of a file: their own load sequence over the same
// bytes that the collection reader reads.
struct GamesView {
    bool loaded = false;   // the games load it
    digit::Board board{};  // what they load, when they do
    std::string failure;   // else the games' words, "Input file format error! EInOutError: ..."
    LineNumber failureLine = 0;  // the line of a format failure; 0 when not known
    std::string head;            // the file's first bytes (16 MiB), to quote its lines
};

// The text of a line (1 for the first) of the bytes, without its line end;
// empty when the bytes end before it.
std::string_view LineText(std::string_view bytes, LineNumber line);

// The name of a source in messages: "standard input" for "-", else the
// path with its control characters escaped (PrintableName).
std::string SourceName(const std::string& operand);

// Reads every puzzle of one source, handing each to take in its order as
// soon as it is read (so that a source of any size costs little memory).
// Problems of its lines are added to problems; a source that cannot be read
// is reported and gives false; a source with no puzzle and no wrong line at
// all is a problem too. With games, the file is also read as the
// games read it, in one pass (for "-" games is left as it is); its opening
// failures are then said in the games' own words. gamesRead, if given, is
// called once the games' reader has ended, with games filled in, before the
// rest of the file is read: the puzzles handed to take before it are those
// of the bytes the games read, and of at most one more piece of the file.
[[nodiscard]] bool ReadPuzzles(const std::string& operand,
                               const std::function<void(const CollectedPuzzle& puzzle)>& take,
                               ProblemList& problems, GamesView* games = nullptr,
                               const std::function<void()>& gamesRead = {});

}  // namespace digitgen
