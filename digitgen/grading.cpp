// SPDX-License-Identifier: MIT
#include "grading.h"

#include <array>

#include "candidates.h"
#include "solver.h"

namespace digitgen {

namespace {

using digit::GameState;

struct Move {
    int row = 0;
    int column = 0;
    int digit = 0;
};

// Every digit that has exactly one free cell in some row, column or box, in
// reading order of its cell; a cell found by two units is listed once.
int HiddenSingles(const GameState& game, Move (&moves)[81]) {
    std::array<int, 81> digitOfCell{};
    auto consider = [&](int row, int column, int digitValue) {
        digitOfCell[digit::CellIndex(row, column)] = digitValue;
    };
    for (int unit = 0; unit < 27; ++unit) {
        for (int value = 1; value <= 9; ++value) {
            int places = 0;
            int foundRow = 0;
            int foundColumn = 0;
            for (int k = 0; k < 9 && places < 2; ++k) {
                int row = 0;
                int column = 0;
                if (unit < 9) {
                    row = unit + 1;
                    column = k + 1;
                } else if (unit < 18) {
                    row = k + 1;
                    column = unit - 8;
                } else {
                    const int box = unit - 18;
                    row = box / 3 * 3 + k / 3 + 1;
                    column = box % 3 * 3 + k % 3 + 1;
                }
                if (digit::MoveAllowed(game.board, game.rowSets, game.columnSets, game.boxSets, row,
                                       column, value)) {
                    ++places;
                    foundRow = row;
                    foundColumn = column;
                }
            }
            if (places == 1) {
                consider(foundRow, foundColumn, value);
            }
        }
    }
    int count = 0;
    for (int cell = 0; cell < 81; ++cell) {
        if (digitOfCell[cell] != 0) {
            moves[count++] = {cell / 9 + 1, cell % 9 + 1, digitOfCell[cell]};
        }
    }
    return count;
}

// Plays hidden singles with the auto-fill after each until the board is full
// or no hidden single is left. Gives the moves made; full tells which.
int PlayHiddenSingles(GameState& game, bool& full) {
    int made = 0;
    Move moves[81];
    while (game.emptyCount > 0) {
        const int count = HiddenSingles(game, moves);
        if (count == 0) {
            full = false;
            return made;
        }
        GameState best;
        int bestLeft = 82;
        for (int k = 0; k < count; ++k) {
            GameState trial = game;
            digit::PlaceDigit(trial, moves[k].row, moves[k].column, moves[k].digit);
            digit::FillSingles(trial);
            if (trial.emptyCount < bestLeft) {
                bestLeft = trial.emptyCount;
                best = trial;
            }
        }
        game = best;
        ++made;
    }
    full = true;
    return made;
}

}  // namespace

const char* GradeName(Grade grade) {
    switch (grade) {
        case Grade::Easy:
            return "easy";
        case Grade::Medium:
            return "medium";
        case Grade::Hard:
            return "hard";
    }
    return "";
}

std::optional<Grade> GradeFromName(const std::string& name) {
    for (const Grade grade : {Grade::Easy, Grade::Medium, Grade::Hard}) {
        if (name == GradeName(grade)) {
            return grade;
        }
    }
    return std::nullopt;
}

Assessment Assess(const digit::Board& board) {
    Assessment result;
    GameState game;
    game.board = board;
    for (const digit::Cell cell : board) {
        if (digit::IsEmpty(cell)) {
            ++game.emptyCount;
        }
    }
    result.emptyCells = game.emptyCount;
    digit::BuildDigitSets(game);

    for (int row = 1; row <= 9 && result.deadEndRow == 0; ++row) {
        for (int column = 1; column <= 9; ++column) {
            if (digit::IsEmpty(game.board[digit::CellIndex(row, column)]) &&
                digit::UsedDigits(game.rowSets, game.columnSets, game.boxSets, row, column) ==
                    digit::AllDigits) {
                result.deadEndRow = row;
                result.deadEndColumn = column;
                break;
            }
        }
    }

    result.solutions = CountSolutions(board, 2, &result.solution);
    if (result.solutions != 1) {
        return result;
    }
    digit::FillSingles(game);
    if (game.emptyCount == 0) {
        result.grade = Grade::Easy;
        return result;
    }
    bool full = false;
    const int moves = PlayHiddenSingles(game, full);
    if (full) {
        result.grade = Grade::Medium;
        result.moves = moves;
    } else {
        result.grade = Grade::Hard;
    }
    return result;
}

std::string GradeText(const Assessment& assessment) {
    if (!assessment.grade) {
        return "none";
    }
    std::string text = GradeName(*assessment.grade);
    if (*assessment.grade == Grade::Medium) {
        text += " (" + std::to_string(assessment.moves) +
                (assessment.moves == 1 ? " move)" : " moves)");
    }
    return text;
}

}  // namespace digitgen
