// SPDX-License-Identifier: MIT
// An independent reading of the puzzle format and the number syntax, for the
// fuzz targets to hold the reader against. It is written apart from the core
// and as plainly as it can be: one byte at a time, the number checked by its
// digit count and compared with its limit, never accumulated to overflow.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory_file.h"
#include "puzzle_reader.h"

namespace digit::fuzz {

// The value of a token by the number syntax, or nothing.
std::optional<std::int32_t> ModelNumber(std::string_view token);

// The bytes a reader gets: data up to its end, then, when failureAtEnd is not
// 0, one failed read with that code.
struct ModelInput {
    std::string_view data;
    int failureAtEnd = 0;
    std::size_t position = 0;
    bool ended = false;
    int pending = 0;  // the failure code the reader would hold
};

// The bytes a reader gets from a memory file failing as it says: the data
// ends at the first Ctrl-Z, or where a read fails.
ModelInput ModelInputOf(std::string_view bytes, testing::FailAt fail, std::size_t failOffset,
                        int code);

// Skips blanks and takes the next token, of at most 32 bytes; false at the end.
bool ModelNextToken(ModelInput& input, std::string& token);
std::int32_t ModelReadNumber(ModelInput& input);
void ModelSkipLine(ModelInput& input);

struct ModelReport {
    FailureKind kind;
    int code;
};

// What loading the bytes from such a memory file must give.
struct ModelLoad {
    std::vector<ModelReport> reports;
    bool opened = false;          // false: the board and count stay as they were
    std::array<int, 81> cells{};  // the cells that were read: 1..9, or -1 for empty
    int cellsRead = 0;            // cells 0 .. cellsRead-1 hold their new values
    bool cellFailed = false;      // cell cellsRead failed: it may hold anything
    int emptyCount = 0;
};

ModelLoad ModelLoadPuzzle(std::string_view bytes, testing::FailAt fail, std::size_t failOffset,
                          int code);

}  // namespace digit::fuzz

namespace digit::fuzz {

struct SeenReport {
    FailureKind kind;
    std::string message;
};

// Loads through files and requires the outcome the model gives: the reports
// in their order, gameActive, the cells read (the others as they were before)
// and the empty count. Gives whether the puzzle loaded.
bool RequireLoadAsModelled(const ModelLoad& model, const FileAccess& files, GameState& game,
                           const std::string& path = "puzzle.txt");

}  // namespace digit::fuzz
