// SPDX-License-Identifier: MIT
// Boards for the tests of the puzzle logic: from the one-line form, from a
// puzzle file read as the games read it, and the shared solved grid with
// cells taken away.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "game_state.h"
#include "puzzle_reader.h"
#include "puzzle_text.h"
#include "test_puzzles.h"

namespace digitgen {

// 81 characters, "." or "0" for an empty cell.
inline digit::Board FromLine(const std::string& line) {
    const OneLine parsed = ParseOneLine(line, line.size());
    EXPECT_EQ(parsed.kind, OneLine::Kind::Puzzle) << parsed.problem;
    return parsed.board;
}

inline digit::Board Load(const std::filesystem::path& path) {
    digit::GameState game;
    bool gameActive = false;
    digit::LoadPuzzle(path.string(), game, gameActive,
                      [&](digit::FailureKind, const std::string&, const std::string& message) {
                          ADD_FAILURE() << path << ": " << message;
                      });
    return game.board();
}

inline const std::string Solved(digit::testing::SolvedGrid);

inline std::string WithEmpty(std::string line, std::initializer_list<int> cells) {
    for (const int cell : cells) {
        line[static_cast<std::size_t>(cell)] = '.';
    }
    return line;
}

}  // namespace digitgen
