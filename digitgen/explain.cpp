// SPDX-License-Identifier: MIT
#include "explain.h"

namespace digitgen {

// Numbers each step by the lines already made, so auto-fill runs take a number like other steps.
// An auto-fill gives only its count of digits, the other steps their technique and the reason
// stored with them.
std::vector<std::string> ExplainLines(const Assessment& assessment) {
    std::vector<std::string> lines;
    if (!assessment.grade) {
        return lines;
    }
    for (const Step& step : assessment.path.steps) {
        std::string line = std::to_string(lines.size() + 1) + ". ";
        if (step.autoFill) {
            const std::size_t count = step.placements.size();
            line += "auto-fill: " + std::to_string(count) + (count == 1 ? " digit" : " digits");
        } else {
            line += std::string(TechniqueName(step.technique)) + ": " + step.why;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace digitgen
