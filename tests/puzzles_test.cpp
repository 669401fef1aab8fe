// SPDX-License-Identifier: MIT
// Checks every puzzle bundled under puzzles/: the givens break no rule, the
// puzzle has exactly one solution, and its grade (read from the file name)
// holds: easy ones fall to the single-candidate filling alone, medium ones
// need hidden singles as well, hard ones more than that. The solver and the single-candidate
// filling here are independent of the game's own code, so that a puzzle is never judged by the code
// it tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 0 is an empty cell; cells row after row.
using Grid = std::array<int, 81>;
using Mask = std::uint16_t;  // bit d stands for digit d

constexpr Mask kAllDigits = 0x03FE;

int BoxOf(int cell) {
    return (cell / 27) * 3 + (cell % 9) / 3;
}

// The digits in a row, a column and a box, kept up to date while cells change.
struct Units {
    std::array<Mask, 9> rows{}, columns{}, boxes{};

    // False when a digit repeats in a row, column or box.
    bool Place(int cell, int digit) {
        const Mask bit = static_cast<Mask>(1U << digit);
        Mask& row = rows[cell / 9];
        Mask& column = columns[cell % 9];
        Mask& box = boxes[BoxOf(cell)];
        const bool clash = ((row | column | box) & bit) != 0;
        row |= bit;
        column |= bit;
        box |= bit;
        return !clash;
    }
    void Remove(int cell, int digit) {
        const Mask keep = static_cast<Mask>(~(1U << digit));
        rows[cell / 9] &= keep;
        columns[cell % 9] &= keep;
        boxes[BoxOf(cell)] &= keep;
    }
    Mask Candidates(int cell) const {
        return static_cast<Mask>(kAllDigits &
                                 ~(rows[cell / 9] | columns[cell % 9] | boxes[BoxOf(cell)]));
    }
};

// Nine lines of nine numbers 0..9 separated by blanks; CR LF or LF line ends.
// Gives false, with a reason, for anything else.
bool ParseGrid(const fs::path& path, Grid& grid, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open";
        return false;
    }
    std::string line;
    int row = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (row == 9) {
            why = "more than nine lines";
            return false;
        }
        std::istringstream numbers(line);
        int column = 0;
        std::string token;
        while (numbers >> token) {
            const bool digit = token.size() == 1 && token[0] >= '0' && token[0] <= '9';
            if (!digit || column == 9) {
                why = "line " + std::to_string(row + 1) + " is not nine numbers 0..9";
                return false;
            }
            grid[static_cast<std::size_t>(row * 9 + column++)] = token[0] - '0';
        }
        if (column != 9) {
            why = "line " + std::to_string(row + 1) + " does not hold nine numbers";
            return false;
        }
        ++row;
    }
    if (row != 9) {
        why = "fewer than nine lines";
        return false;
    }
    return true;
}

bool BreaksNoRule(const Grid& grid) {
    Units units;
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = grid[static_cast<std::size_t>(cell)];
        if (digit != 0 && !units.Place(cell, digit)) {
            return false;
        }
    }
    return true;
}

Units UnitsOf(const Grid& grid) {
    Units units;
    for (int cell = 0; cell < 81; ++cell) {
        if (const int digit = grid[static_cast<std::size_t>(cell)]; digit != 0) {
            units.Place(cell, digit);
        }
    }
    return units;
}

// Backtracking on the empty cell with the fewest candidates.
void Search(Grid& grid, Units& units, int limit, int& found) {
    int best = -1;
    Mask bestCandidates = 0;
    int fewest = 10;
    for (int cell = 0; cell < 81 && fewest > 1; ++cell) {
        if (grid[static_cast<std::size_t>(cell)] == 0) {
            const Mask candidates = units.Candidates(cell);
            const int count = std::popcount(candidates);
            if (count < fewest) {
                best = cell;
                bestCandidates = candidates;
                fewest = count;
            }
        }
    }
    if (best < 0) {
        ++found;
        return;
    }
    for (int digit = 1; digit <= 9 && found < limit; ++digit) {
        if ((bestCandidates >> digit & 1U) != 0) {
            grid[static_cast<std::size_t>(best)] = digit;
            units.Place(best, digit);
            Search(grid, units, limit, found);
            units.Remove(best, digit);
            grid[static_cast<std::size_t>(best)] = 0;
        }
    }
}

// The number of solutions, counted up to 2: 2 means "two or more".
int CountSolutions(Grid grid) {
    Units units = UnitsOf(grid);
    int found = 0;
    Search(grid, units, 2, found);
    return found;
}

// Places every cell with a single candidate until none is left.
void FillSingles(Grid& grid, Units& units) {
    for (bool placed = true; placed;) {
        placed = false;
        for (int cell = 0; cell < 81; ++cell) {
            if (grid[static_cast<std::size_t>(cell)] == 0) {
                const Mask candidates = units.Candidates(cell);
                if (std::popcount(candidates) == 1) {
                    const int digit = std::countr_zero(candidates);
                    grid[static_cast<std::size_t>(cell)] = digit;
                    units.Place(cell, digit);
                    placed = true;
                }
            }
        }
    }
}

bool Full(const Grid& grid) {
    return std::find(grid.begin(), grid.end(), 0) == grid.end();
}

// True when the single-candidate filling alone fills the whole board.
bool SinglesComplete(Grid grid) {
    Units units = UnitsOf(grid);
    FillSingles(grid, units);
    return Full(grid);
}

// The cells of unit u: rows 0..8, columns 9..17, boxes 18..26.
int UnitCell(int unit, int k) {
    if (unit < 9) {
        return unit * 9 + k;
    }
    if (unit < 18) {
        return k * 9 + (unit - 9);
    }
    const int box = unit - 18;
    return (box / 3 * 3 + k / 3) * 9 + box % 3 * 3 + k % 3;
}

// Places one digit that has a single free cell left in some row, column or
// box; false when there is none.
bool PlaceHiddenSingle(Grid& grid, Units& units) {
    for (int unit = 0; unit < 27; ++unit) {
        for (int digit = 1; digit <= 9; ++digit) {
            int places = 0;
            int place = -1;
            for (int k = 0; k < 9; ++k) {
                const int cell = UnitCell(unit, k);
                if (grid[static_cast<std::size_t>(cell)] == 0 &&
                    (units.Candidates(cell) >> digit & 1U) != 0) {
                    ++places;
                    place = cell;
                }
            }
            if (places == 1) {
                grid[static_cast<std::size_t>(place)] = digit;
                units.Place(place, digit);
                return true;
            }
        }
    }
    return false;
}

// True when hidden singles, with the single-candidate filling after each,
// fill the whole board.
bool HiddenSinglesComplete(Grid grid) {
    Units units = UnitsOf(grid);
    FillSingles(grid, units);
    while (!Full(grid) && PlaceHiddenSingle(grid, units)) {
        FillSingles(grid, units);
    }
    return Full(grid);
}

bool HasCellWithoutCandidate(const Grid& grid) {
    const Units units = UnitsOf(grid);
    for (int cell = 0; cell < 81; ++cell) {
        if (grid[static_cast<std::size_t>(cell)] == 0 && units.Candidates(cell) == 0) {
            return true;
        }
    }
    return false;
}

enum class Grade { kEasy, kMedium, kHard, kDeadEnd, kUnknown };

// The grade a bundled puzzle's name promises; cydokyp1.txt is the sample
// puzzle of the games' documentation, a medium one.
Grade GradeOf(const fs::path& path) {
    const std::string name = path.filename().string();
    if (name.starts_with("easy-")) {
        return Grade::kEasy;
    }
    if (name.starts_with("medium-") || name == "cydokyp1.txt") {
        return Grade::kMedium;
    }
    if (name.starts_with("hard-")) {
        return Grade::kHard;
    }
    if (name.starts_with("deadend-")) {
        return Grade::kDeadEnd;
    }
    return Grade::kUnknown;
}

std::vector<fs::path> BundledPuzzles() {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(DIGIT_PUZZLES_DIR, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class BundledPuzzle : public testing::TestWithParam<fs::path> {};

TEST_P(BundledPuzzle, SoundAndOfItsGrade) {
    Grid grid{};
    std::string why;
    ASSERT_TRUE(ParseGrid(GetParam(), grid, why)) << why;
    ASSERT_TRUE(BreaksNoRule(grid)) << "a digit repeats in a row, column or box";
    switch (GradeOf(GetParam())) {
        case Grade::kEasy:
            EXPECT_EQ(CountSolutions(grid), 1);
            EXPECT_TRUE(SinglesComplete(grid)) << "the single-candidate filling should solve it";
            break;
        case Grade::kMedium:
            EXPECT_EQ(CountSolutions(grid), 1);
            EXPECT_FALSE(SinglesComplete(grid)) << "the single-candidate filling alone solves it";
            EXPECT_TRUE(HiddenSinglesComplete(grid)) << "hidden singles should solve it";
            break;
        case Grade::kHard:
            EXPECT_EQ(CountSolutions(grid), 1);
            EXPECT_FALSE(HiddenSinglesComplete(grid)) << "hidden singles alone solve it";
            break;
        case Grade::kDeadEnd:
            EXPECT_TRUE(HasCellWithoutCandidate(grid)) << "no empty cell is a dead end at start";
            EXPECT_EQ(CountSolutions(grid), 0);
            break;
        case Grade::kUnknown:
            ADD_FAILURE() << "the name tells no grade";
            break;
    }
}

std::string NameOf(const testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Bundle, BundledPuzzle, testing::ValuesIn(BundledPuzzles()), NameOf);

// Guards against the directory being missing or misnamed, which would leave
// the parameterised test with nothing to check.
TEST(BundledPuzzles, IncludeEveryGrade) {
    int easy = 0, medium = 0, hard = 0, deadEnd = 0;
    for (const fs::path& path : BundledPuzzles()) {
        const std::string name = path.filename().string();
        easy += name.starts_with("easy-");
        medium += name.starts_with("medium-");
        hard += name.starts_with("hard-");
        deadEnd += name.starts_with("deadend-");
    }
    EXPECT_GE(easy, 20);
    EXPECT_GE(medium, 20);
    EXPECT_GE(hard, 20);
    EXPECT_GT(deadEnd, 0);
}

// The checks above are only as good as these helpers; a solver that always
// said "one" would pass every puzzle.
TEST(PuzzleChecks, CountSolutionsUpToTwoAndSeeClashes) {
    Grid full{};
    for (int cell = 0; cell < 81; ++cell) {
        const int row = cell / 9, column = cell % 9;
        full[static_cast<std::size_t>(cell)] = (row * 3 + row / 3 + column) % 9 + 1;
    }
    Grid oneRowEmpty = full;
    std::fill_n(oneRowEmpty.begin() + 36, 9, 0);
    Grid twoRowsEmpty = full;  // the two rows of a band can trade places
    std::fill_n(twoRowsEmpty.begin(), 18, 0);
    const struct {
        const char* what;
        Grid grid;
        int solutions;
    } cases[] = {
        {"empty board", Grid{}, 2},
        {"full board", full, 1},
        {"one row empty", oneRowEmpty, 1},
        {"two rows of a band empty", twoRowsEmpty, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountSolutions(c.grid), c.solutions) << c.what;
    }
    EXPECT_TRUE(BreaksNoRule(full));
}

// One board of each grade, written as 81 digits with 0 for an empty cell.
Grid GridOfLine(const std::string& line) {
    Grid grid{};
    for (std::size_t cell = 0; cell < 81; ++cell) {
        grid[cell] = line[cell] == '.' ? 0 : line[cell] - '0';
    }
    return grid;
}

TEST(PuzzleChecks, TellTheGradesApart) {
    Grid full{};
    for (int cell = 0; cell < 81; ++cell) {
        const int row = cell / 9, column = cell % 9;
        full[static_cast<std::size_t>(cell)] = (row * 3 + row / 3 + column) % 9 + 1;
    }
    Grid easy = full;
    std::fill_n(easy.begin() + 36, 9, 0);
    const Grid medium = GridOfLine(
        ".25...7.1...16...28.9....3..9.2..3....28.9.......41..71...5....9....7.....34.....");
    const Grid hard = GridOfLine(
        "...5......948...2...5.436...7.4.......8.5...9.5.....18.3....14.7.9......1.....7..");
    EXPECT_TRUE(SinglesComplete(easy));
    EXPECT_TRUE(HiddenSinglesComplete(easy));
    EXPECT_FALSE(SinglesComplete(medium));
    EXPECT_TRUE(HiddenSinglesComplete(medium));
    EXPECT_FALSE(HiddenSinglesComplete(hard));
    EXPECT_EQ(CountSolutions(hard), 1);
    EXPECT_FALSE(HiddenSinglesComplete(Grid{}));
    Grid clash = full;
    clash[1] = clash[0];
    EXPECT_FALSE(BreaksNoRule(clash));
}

}  // namespace
