// SPDX-License-Identifier: MIT
// What the fuzz targets share: how an input chooses a failure of the puzzle
// file, the checks of a loaded game, and a scratch file on a memory file
// system for the target that loads through a real file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game_state.h"
#include "memory_file.h"

namespace digit::fuzz {

// Ends the run as a failure the fuzzer reports when the condition is false.
void Require(bool condition);

// An input that begins with a byte from 0xF0 on begins with a plan of five
// bytes, and the puzzle file is the rest:
//   byte 0   low two bits: 0 nothing fails, 1 the open, 2 a read, 3 the close
//   byte 1   the size of the pieces the file is read in (0: as much as asked)
//   byte 2-3 the offset of the byte whose read fails (big-endian)
//   byte 4   the failure code: one of the codes with a message of their own,
//            32, 33, 106 or a system error, or 1000 plus the byte from 128 on
// Any other input is the puzzle file as it stands, read without a failure.
struct FilePlan {
    std::string_view bytes;
    testing::FailAt fail = testing::FailAt::Nothing;
    std::size_t failOffset = 0;
    int code = 0;
    std::size_t piece = 0;  // 0: no limit
};

FilePlan PlanOf(const std::uint8_t* data, std::size_t size);

// A memory file that serves the plan.
testing::MemoryFile MemoryFileOf(const FilePlan& plan);

// The board's digits and empty cells are sound and counted right; the auto-fill
// and the hint scan keep the game so.
void RequireSoundGame(GameState& game);

// Writes the bytes to this process's scratch file, on a memory file system
// where there is one, and gives its path.
const std::string& WriteScratchPuzzle(const std::uint8_t* data, std::size_t size);

}  // namespace digit::fuzz
