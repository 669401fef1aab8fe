// SPDX-License-Identifier: MIT
#include "grading.h"

#include "candidates.h"
#include "solver.h"

namespace digitgen {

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

Grade GradeOf(Technique hardest) {
    switch (hardest) {
        case Technique::Singles:
            return Grade::Easy;
        case Technique::HiddenSingle:
            return Grade::Medium;
        default:
            return Grade::Hard;
    }
}

Assessment Assess(const digit::Board& board) {
    Assessment result;
    result.puzzle = board;
    digit::GameState game;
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
    result.path = FindSolvePath(board, Technique::TrialAndError, &result.solution);
    result.grade = GradeOf(result.path.hardest);
    result.moves = CountFewestMoves(board, result.solution, Technique::TrialAndError);
    return result;
}

std::string GradeText(const Assessment& assessment) {
    if (!assessment.grade) {
        return "none";
    }
    const SolvePath& path = assessment.path;
    std::string steps;
    for (int k = 1; k < TechniqueCount; ++k) {
        if (const int count = path.stepsOf[static_cast<std::size_t>(k)]; count > 0) {
            steps += (steps.empty() ? "" : ", ") +
                     std::string(TechniqueName(static_cast<Technique>(k))) + " " +
                     std::to_string(count);
        }
    }
    std::string text = std::string(GradeName(*assessment.grade)) + ", needs " +
                       TechniqueName(path.hardest) + (steps.empty() ? "" : " (" + steps + ")") +
                       ", moves ";
    if (!assessment.moves.exact) {
        text += "at most ";
    }
    return text + std::to_string(assessment.moves.moves);
}

}  // namespace digitgen
