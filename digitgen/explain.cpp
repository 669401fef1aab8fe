// SPDX-License-Identifier: MIT
#include "explain.h"

namespace digitgen {

namespace {

// "(1,3)=4, (2,7)=1", and past `listed` digits "…, … 31 digits" with the
// step's whole count.
std::string FillList(const std::vector<CellDigit>& placements, std::size_t listed) {
    std::string text;
    // At most `listed` digits are written out. With 31 placements and a limit of 10, ten are shown
    // and the tail says 31, the whole count, not the 21 left out.
    const std::size_t shown = placements.size() > listed ? listed : placements.size();
    for (std::size_t k = 0; k < shown; ++k) {
        const CellDigit& placed = placements[k];
        // Cells count from 0 in reading order, rows and columns from 1: cell 15 gives 15 / 9 + 1 =
        // 2 and 15 % 9 + 1 = 7, so "(2,7)".
        text += (k == 0 ? "(" : ", (") + std::to_string(placed.cell / 9 + 1) + "," +
                std::to_string(placed.cell % 9 + 1) + ")=" + std::to_string(placed.digit);
    }
    if (shown < placements.size()) {
        text += (shown == 0 ? "… " : ", … ") + std::to_string(placements.size()) + " digits";
    }
    return text;
}

}  // namespace

// The number comes from the lines made so far, so auto-fill steps are counted like any other.
std::vector<std::string> PathLines(const SolvePath& path, std::size_t listed) {
    std::vector<std::string> lines;
    for (const Step& step : path.steps) {
        std::string line = std::to_string(lines.size() + 1) + ". ";
        if (step.autoFill) {
            line += "auto-fill: " + FillList(step.placements, listed);
        } else {
            line += std::string(TechniqueName(step.technique)) + ": " + step.why;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> ExplainLines(const Assessment& assessment, std::size_t listed) {
    if (!assessment.grade) {
        return {};
    }
    return PathLines(assessment.path, listed);
}

std::vector<std::string> FewestMovesLines(const Assessment& assessment, std::size_t listed) {
    if (!assessment.grade || !assessment.path.solved) {
        return ExplainLines(assessment, listed);  // no moves: the path as far as it goes
    }
    // FollowMoves turns the chosen moves into steps from the starting puzzle, so that PathLines
    // can word this path as it does the ladder's.
    return PathLines(FollowMoves(digit::Board(assessment.puzzle), assessment.moves.path,
                                 assessment.allowed, &assessment.solution),
                     listed);
}

}  // namespace digitgen
