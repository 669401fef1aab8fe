// SPDX-License-Identifier: MIT
#include "file_checks.h"

#include <algorithm>
#include <set>
#include <utility>

#include "cell_tables.h"
#include "text_scan.h"

namespace digitgen {

namespace {

// The 27 units, each as its nine cell indexes, with its name.
struct Unit {
    std::array<int, 9> cells{};
    std::string name;
};

// Rows first, then columns, then boxes: a pair of cells in a row and a box
// is named by its row.
std::vector<Unit> Units() {
    std::vector<Unit> units(27);
    for (int k = 0; k < 9; ++k) {
        Unit& row = units[static_cast<std::size_t>(k)];
        Unit& column = units[static_cast<std::size_t>(9 + k)];
        Unit& box = units[static_cast<std::size_t>(18 + k)];
        row.name = "row " + std::to_string(k + 1);
        column.name = "column " + std::to_string(k + 1);
        box.name = "box " + std::to_string(k + 1);
        for (int j = 0; j < 9; ++j) {
            row.cells[static_cast<std::size_t>(j)] = Cells.units[k][j];
            column.cells[static_cast<std::size_t>(j)] = Cells.units[9 + k][j];
            box.cells[static_cast<std::size_t>(j)] = Cells.units[18 + k][j];
        }
    }
    return units;
}

std::string SpacedRow(const digit::Board& board, int row) {
    std::string text;
    for (int column = 0; column < 9; ++column) {
        const digit::Cell cell = board[static_cast<std::size_t>(row * 9 + column)];
        text += column == 0 ? "" : " ";
        text += digit::IsEmpty(cell) ? '0' : static_cast<char>('0' + cell);
    }
    return text;
}

// The numbers of a line as the games see them: runs of bytes that are not
// blanks (bytes 0..32).
std::vector<std::string_view> GamesTokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && digit::scan::IsBlank(line[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && !digit::scan::IsBlank(line[at])) {
            ++at;
        }
        if (at > start) {
            tokens.push_back(line.substr(start, at - start));
        }
    }
    return tokens;
}

// What the games make of a line's one number: a digit 1..9, else an empty
// cell (a number they cannot read fails the load, and is not asked about).
std::string OneNumberCell(std::string_view token) {
    return token.size() == 1 && token[0] >= '1' && token[0] <= '9'
               ? std::string(", the digit ") + token[0]
               : std::string(", an empty cell");
}

}  // namespace

std::vector<GivenConflict> ConflictingGivens(const digit::Board& board) {
    std::vector<std::pair<std::pair<int, int>, GivenConflict>> found;
    std::set<std::pair<int, int>> seen;
    for (const Unit& unit : Units()) {
        for (std::size_t a = 0; a < 9; ++a) {
            for (std::size_t b = a + 1; b < 9; ++b) {
                const int first = std::min(unit.cells[a], unit.cells[b]);
                const int second = std::max(unit.cells[a], unit.cells[b]);
                const digit::Cell value = board[static_cast<std::size_t>(first)];
                if (digit::IsEmpty(value) || value != board[static_cast<std::size_t>(second)] ||
                    !seen.insert({first, second}).second) {
                    continue;
                }
                GivenConflict conflict{first / 9 + 1,  first % 9 + 1, second / 9 + 1,
                                       second % 9 + 1, value,         unit.name};
                found.push_back({{second, first}, conflict});
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<GivenConflict> conflicts;
    for (const auto& entry : found) {
        conflicts.push_back(entry.second);
    }
    return conflicts;
}

std::string ConflictText(const GivenConflict& conflict) {
    return "givens (" + std::to_string(conflict.row1) + ", " + std::to_string(conflict.column1) +
           ") and (" + std::to_string(conflict.row2) + ", " + std::to_string(conflict.column2) +
           ") are both " + std::to_string(conflict.digit) + ", in " + conflict.unit;
}

std::vector<Misreading> Misreadings(const digit::Board& written, const digit::Board& games,
                                    const std::array<std::string_view, 9>& rowTexts) {
    std::vector<Misreading> found;
    if (written == games) {
        return found;
    }
    for (int row = 0; row < 9; ++row) {
        const std::vector<std::string_view> tokens =
            GamesTokens(rowTexts[static_cast<std::size_t>(row)]);
        if (tokens.empty() || tokens.size() >= 9) {
            continue;  // not known, or not what went wrong
        }
        std::string shown;
        for (const std::string_view token : tokens) {
            if (!shown.empty()) {
                shown += ' ';
            }
            shown += token;
        }
        found.push_back(
            {row + 1, "the games read '" + shown + "' as " +
                          (tokens.size() == 1 ? "one number" + OneNumberCell(tokens[0])
                                              : std::to_string(tokens.size()) + " numbers") +
                          ", not as nine cells: put a blank between the cells, as " +
                          SpacedRow(written, row)});
    }
    if (found.empty()) {
        // Lines of nine numbers or more that still read otherwise, such as
        // a row spread over two lines: say what the games have.
        for (int row = 0; row < 9; ++row) {
            if (SpacedRow(written, row) != SpacedRow(games, row)) {
                found.push_back({row + 1, "the games read row " + std::to_string(row + 1) + " as " +
                                              SpacedRow(games, row) +
                                              ", not as it is written here"});
            }
        }
    }
    return found;
}

}  // namespace digitgen
