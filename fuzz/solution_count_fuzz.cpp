// SPDX-License-Identifier: MIT
// Arbitrary bytes as a board for digitgen's solver. Byte 0: bit 0 starts
// from a solved grid (else from the empty board), its other bits choose a
// cell; byte 1 renames the grid's digits and gives a value; then each pair
// of bytes sets a cell (the first byte, modulo 81) to a digit or empties it
// (the second, modulo 10; 0 empties). The count up to two must be the plain
// model's wherever the model finishes, a solution found must obey the rules
// and keep the givens, and whether the chosen cell can avoid a digit must
// agree with the model and with the count.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "fuzz_support.h"
#include "solver.h"
#include "solver_model.h"
#include "test_puzzles.h"

namespace {

using digit::Board;
using digit::fuzz::Require;

constexpr auto Empty = static_cast<digit::Cell>(0xFF);

Board BoardOf(const std::uint8_t* data, std::size_t size) {
    Board board{};
    board.fill(Empty);
    if ((data[0] & 1U) != 0) {
        for (int cell = 0; cell < 81; ++cell) {
            const int digit = digit::testing::SolvedGrid[static_cast<std::size_t>(cell)] - '1';
            board[cell] = static_cast<digit::Cell>((digit + data[1]) % 9 + 1);
        }
    }
    for (std::size_t at = 2; at + 1 < size; at += 2) {
        const int value = data[at + 1] % 10;
        board[data[at] % 81] = value == 0 ? Empty : static_cast<digit::Cell>(value);
    }
    return board;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const Board board = BoardOf(data, size);
    Board solution{};
    const int count = digitgen::CountSolutions(board, 2, &solution);
    Require(count >= 0 && count <= 2);
    if (const std::optional<int> expected = digit::fuzz::ModelCount(board, 2)) {
        Require(count == *expected);
    }
    if (count > 0) {
        Require(digit::fuzz::ModelSolves(solution, board));
    }
    Require(digitgen::CountSolutions(board, 1) == std::min(count, 1));

    const int cell = data[0] / 2 % 81;
    if (digit::IsEmpty(board[cell])) {
        const auto value = count > 0 && (data[1] & 0x80U) == 0
                               ? solution[cell]
                               : static_cast<digit::Cell>(1 + data[1] % 9);
        const bool avoids = digitgen::HasSolutionWithout(board, cell, value);
        // With one solution, no solution avoids its own digit; without any,
        // none avoids anything.
        Require(!(count == 0 && avoids));
        Require(!(count == 1 && value == solution[cell] && avoids));
        if (const std::optional<int> without = digit::fuzz::ModelCount(board, 1, cell, value)) {
            Require(avoids == (*without > 0));
        }
    }
    return 0;
}
