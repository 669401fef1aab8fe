// SPDX-License-Identifier: MIT
// The auto-fill and the hint scan against a plain rendering of their rules:
// every cell in scan order, every digit looked at one by one. The boards are
// random, from a fixed seed: some cut from a solved grid, so that long chains
// of single candidates fill them pass after pass, some of random givens, so
// that dead ends and cells competing for one digit turn up too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "board_text.h"
#include "candidates.h"

namespace digit {
namespace {

using testing::CellsOf;
using testing::GameFrom;
using testing::SolvedWithout;

DigitSet ReferenceUsed(const Board& board, int row, int column) {
    DigitSet used = 0;
    for (int i = 1; i <= 9; ++i) {
        const Cell inRow = board[CellIndex(row, i)];
        const Cell inColumn = board[CellIndex(i, column)];
        const int boxRow = (row - 1) / 3 * 3 + 1 + (i - 1) / 3;
        const int boxColumn = (column - 1) / 3 * 3 + 1 + (i - 1) % 3;
        const Cell inBox = board[CellIndex(boxRow, boxColumn)];
        for (const Cell cell : {inRow, inColumn, inBox}) {
            if (!IsEmpty(cell)) {
                used = Include(used, cell);
            }
        }
    }
    return used;
}

std::string ReferenceCandidates(DigitSet used) {
    std::string text;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!Contains(used, digit)) {
            text += static_cast<char>('0' + digit);
        }
    }
    return text;
}

// Pass after pass over all 81 cells; a single candidate is placed at once,
// so the cells after it in the same pass see it. Gives the passes made.
int ReferenceFillSingles(GameState& game) {
    Board board = game.board();
    EmptyCount emptyCount = game.emptyCount();
    int passes = 0;
    bool placed = true;
    while (placed) {
        placed = false;
        ++passes;
        for (int row = 1; row <= 9; ++row) {
            for (int column = 1; column <= 9; ++column) {
                if (!IsEmpty(board[CellIndex(row, column)])) {
                    continue;
                }
                const std::string candidates =
                    ReferenceCandidates(ReferenceUsed(board, row, column));
                if (candidates.size() == 1) {
                    board[CellIndex(row, column)] = static_cast<Cell>(candidates[0] - '0');
                    --emptyCount;
                    placed = true;
                }
            }
        }
    }
    game.ReplaceBoard(board, emptyCount);  // its sets rebuilt from the board alone
    return passes;
}

// Random boards from one fixed seed, so that a failure names a board that
// the next run meets again.
std::string RandomBoard(std::mt19937& random, int kind) {
    std::string cells;
    if (kind == 0) {
        // A solved grid with its digits renamed, rows swapped within their
        // bands, and a random share of its cells emptied.
        cells = SolvedWithout({});
        std::array<char, 9> names = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
        std::shuffle(names.begin(), names.end(), random);
        for (char& cell : cells) {
            cell = names[static_cast<std::size_t>(cell - '1')];
        }
        for (int band = 0; band < 3; ++band) {
            const int a = band * 3 + static_cast<int>(random() % 3);
            const int b = band * 3 + static_cast<int>(random() % 3);
            for (int column = 0; column < 9; ++column) {
                std::swap(cells[static_cast<std::size_t>(a * 9 + column)],
                          cells[static_cast<std::size_t>(b * 9 + column)]);
            }
        }
        const unsigned emptyShare = 20 + random() % 60;  // percent
        for (char& cell : cells) {
            if (random() % 100 < emptyShare) {
                cell = '.';
            }
        }
    } else {
        // Random givens, rules and all ignored, as a puzzle file may hold them.
        const unsigned givenShare = 10 + random() % 50;
        for (int i = 0; i < 81; ++i) {
            cells += random() % 100 < givenShare ? static_cast<char>('1' + random() % 9) : '.';
        }
    }
    return cells;
}

TEST(CandidatesVsPlainRules, FillAndHintScanAgree) {
    std::mt19937 random(20261222);
    int longRuns = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::string cells = RandomBoard(random, round % 2);
        const GameState loaded = GameFrom(cells);
        GameState game = loaded;
        GameState expected = loaded;
        longRuns += ReferenceFillSingles(expected) >= 4 ? 1 : 0;
        FillSingles(game);
        ASSERT_EQ(CellsOf(game.board()), CellsOf(expected.board())) << cells;
        ASSERT_EQ(game.emptyCount(), expected.emptyCount()) << cells;
        ASSERT_EQ(game.rowSets(), expected.rowSets()) << cells;
        ASSERT_EQ(game.columnSets(), expected.columnSets()) << cells;
        ASSERT_EQ(game.boxSets(), expected.boxSets()) << cells;

        // The hint scan, on the board before and after the fill.
        for (const GameState* board : {&loaded, static_cast<const GameState*>(&expected)}) {
            HintBoard hints;
            const bool gameGoesOn = ScanHints(*board, hints);
            bool deadEnd = false;
            for (int row = 1; row <= 9; ++row) {
                for (int column = 1; column <= 9; ++column) {
                    const CellHint& hint = hints[CellIndex(row, column)];
                    const Cell cell = board->board()[CellIndex(row, column)];
                    ASSERT_EQ(hint.cell, cell) << cells;
                    if (!IsEmpty(cell)) {
                        continue;
                    }
                    const std::string candidates =
                        ReferenceCandidates(ReferenceUsed(board->board(), row, column));
                    const HintClass hintClass = candidates.size() >= 3 ? HintClass::NoHint
                                                : candidates.empty()   ? HintClass::DeadEnd
                                                                       : HintClass::ShowCandidates;
                    deadEnd |= candidates.empty();
                    ASSERT_EQ(hint.candidates.View(), candidates) << cells << row << column;
                    ASSERT_EQ(hint.hintClass, hintClass) << cells << row << column;
                }
            }
            ASSERT_EQ(gameGoesOn, !deadEnd) << cells;
        }
    }
    EXPECT_GT(longRuns, 100) << "the boards must make the fill take several passes";
}

TEST(CandidatesVsPlainRules, CandidateScanAgreesOnEverySet) {
    for (unsigned set = 0; set <= 0xFFFF; ++set) {
        CandidateText text;
        const std::uint8_t used = CandidateScan(static_cast<DigitSet>(set), text);
        const std::string expected = ReferenceCandidates(static_cast<DigitSet>(set));
        ASSERT_EQ(text.View(), expected) << set;
        ASSERT_EQ(used, 9 - expected.size()) << set;
    }
}

}  // namespace
}  // namespace digit
