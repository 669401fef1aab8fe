// SPDX-License-Identifier: MIT
#include "grading.h"

#include <bit>
#include <vector>

#include "candidates.h"
#include "solver.h"

namespace digitgen {

// Turns a board into an Assessment, and an Assessment into one line of text. Assess looks for a
// dead end, counts the solutions and stops there unless there is exactly one; it then follows the
// solver's path, takes the grade from it, and works out the smallest set and the fewest moves only
// when the path is solved. GradeText relies on that order: no grade means no single solution, and
// an unsolved path means that must and moves were not worked out.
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

// Compares with GradeName itself, so the words read and the words printed cannot drift apart. The
// match is exact: "Easy" gives nullopt.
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
        // Trial and error lands here too, and so does any technique added to the ladder without a
        // case of its own.
        default:
            return Grade::Hard;
    }
}

namespace {

// The techniques of a path's steps, with singles.
TechniqueSet UsedBy(const SolvePath& path) {
    TechniqueSet used = Only(Technique::Singles);
    for (int k = 1; k < TechniqueCount; ++k) {
        if (path.stepsOf[static_cast<std::size_t>(k)] > 0) {
            used |= Only(static_cast<Technique>(k));
        }
    }
    return used;
}

}  // namespace

TechniqueSet SmallestSolvingSet(const digit::Board& board, const SolvePath& path,
                                TechniqueSet allowed, const digit::Board& solution) {
    const TechniqueSet used = UsedBy(path);
    if (Holds(used, Technique::TrialAndError)) {
        return used;  // a guess can stand for any technique: no smaller set says more
    }
    // The rungs to choose from, from the lowest.
    std::vector<Technique> rungs;
    for (int k = 1; k < static_cast<int>(Technique::TrialAndError); ++k) {
        if (Holds(allowed, static_cast<Technique>(k))) {
            rungs.push_back(static_cast<Technique>(k));
        }
    }
    // The path's own set solves the board (the ladder with it alone takes
    // the same steps), so only smaller sets are tried: smallest first, and
    // of one size those whose highest rung is lowest first.
    const int size = std::popcount(used) - 1;
    for (int wanted = 0; wanted < size; ++wanted) {
        std::optional<TechniqueSet> found;
        // Every choice of `left` rungs below `below`, added to set.
        auto choose = [&](auto& self, TechniqueSet set, std::size_t below, int left) -> void {
            if (found) {
                return;
            }
            if (left == 0) {
                if (FindSolvePath(board, set, &solution).solved) {
                    found = set;
                }
                return;
            }
            // Starting at left - 1 keeps enough rungs below k for the picks still to come: with
            // left 2 and below 4, k runs from 1 to 3, since k = 0 would leave nothing for the
            // second pick.
            for (std::size_t k = static_cast<std::size_t>(left - 1); k < below; ++k) {
                self(self, set | Only(rungs[k]), k, left - 1);
            }
        };
        if (wanted == 0) {
            choose(choose, Only(Technique::Singles), 0, 0);
        }
        // The highest rung is fixed first and then raised, which gives the order promised above:
        // with three rungs and wanted 2, the sets tried are 0+1, then 0+2, then 1+2.
        for (std::size_t highest = 0; highest < rungs.size() && wanted > 0 && !found; ++highest) {
            choose(choose, Only(Technique::Singles) | Only(rungs[highest]), highest, wanted - 1);
        }
        if (found) {
            return *found;
        }
    }
    return used;
}

Assessment Assess(const digit::Board& board, TechniqueSet allowed) {
    Assessment result;
    result.allowed = allowed | Only(Technique::Singles);
    result.puzzle = board;
    digit::GameState game(board);
    result.emptyCells = game.emptyCount();
    // The break below leaves only the inner loop; this one stops because deadEndRow is no longer
    // 0, so the first dead end is kept.
    for (int row = 1; row <= 9 && result.deadEndRow == 0; ++row) {
        for (int column = 1; column <= 9; ++column) {
            if (digit::IsEmpty(game.board()[digit::CellIndex(row, column)]) &&
                digit::UsedDigits(game.rowSets(), game.columnSets(), game.boxSets(), row, column) ==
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
    // The grade is already set from the whole ladder. Only the path is replaced by the class's
    // own, so a smaller allowed set never changes the grade, though it can leave the path
    // unsolved.
    if (result.allowed != AllTechniques) {
        result.path = FindSolvePath(board, result.allowed, &result.solution);
    }
    if (!result.path.solved) {
        return result;
    }
    result.must = SmallestSolvingSet(board, result.path, result.allowed, result.solution);
    result.moves = CountFewestMoves(board, result.solution, result.allowed);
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
    const std::string bracket = steps.empty() ? "" : " (" + steps + ")";
    if (!path.solved) {
        return std::string(GradeName(*assessment.grade)) + ", not solved with " +
               TechniqueSetText(assessment.allowed) + bracket;
    }
    std::string text = std::string(GradeName(*assessment.grade)) + ", needs " +
                       TechniqueName(path.hardest) + bracket;
    // Singles are in every set, so they are added to the hardest technique before comparing;
    // otherwise the sets would differ for every puzzle above easy.
    if (assessment.must != (Only(Technique::Singles) | Only(path.hardest))) {
        text += ", must use " + TechniqueSetText(assessment.must);
    }
    text += ", moves ";
    if (!assessment.moves.exact) {
        text += "at most ";
    }
    return text + std::to_string(assessment.moves.moves);
}

}  // namespace digitgen
