// SPDX-License-Identifier: MIT
// The puzzle maker's parts: solver, grading, generator, random numbers and
// the one-line form, on boards given as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "candidates.h"
#include "generator.h"
#include "grading.h"
#include "puzzle_reader.h"
#include "puzzle_text.h"
#include "random.h"
#include "solver.h"
#include "test_puzzles.h"

namespace digitgen {
namespace {

namespace fs = std::filesystem;
using digit::Board;

// 81 characters, "." or "0" for an empty cell.
Board FromLine(const std::string& line) {
    // The second argument is the length of the whole line, which here equals the text given. The
    // check on the next line is not fatal, so after a failure the board is still returned and the
    // test runs on.
    const OneLine parsed = ParseOneLine(line, line.size());
    EXPECT_EQ(parsed.kind, OneLine::Kind::Puzzle) << parsed.problem;
    return parsed.board;
}

// Reads a puzzle file through the game's own loader. A problem arrives through the callback and
// becomes a test failure with the path in front, after which the board is returned as it stands.
// LoadPuzzle also wants gameActive, whose value is not used here.
Board Load(const fs::path& path) {
    digit::GameState game;
    std::uint8_t gameActive = 0;
    digit::LoadPuzzle(path.string(), game, gameActive,
                      [&](digit::FailureKind, const std::string&, const std::string& message) {
                          ADD_FAILURE() << path << ": " << message;
                      });
    return game.board;
}

// The tests rely on this layout: row 1 is 123456789 and row 9 is 912345678, so cell 0 holds a 1.
const std::string Solved(digit::testing::SolvedGrid);

// Takes the line by value, so Solved itself stays unchanged. Cells are indexes from 0 to 80, row
// by row, and are not checked.
std::string WithEmpty(std::string line, std::initializer_list<int> cells) {
    for (const int cell : cells) {
        line[static_cast<std::size_t>(cell)] = '.';
    }
    return line;
}

TEST(Solver, CountsSolutionsUpToTwo) {
    // Cells 36 to 44 are row 5; each column then lacks one digit, so there is one way to fill it.
    // In the last case row 1 already holds 2 to 9, so cell 0 needs the 1, but the 1 at index 9
    // stands in the same column and box.
    const struct {
        const char* what;
        std::string line;
        int solutions;
    } cases[] = {
        {"full grid", Solved, 1},
        {"empty board", std::string(81, '.'), 2},
        {"one row empty", WithEmpty(Solved, {36, 37, 38, 39, 40, 41, 42, 43, 44}), 1},
        // Rows 1 and 2 of a band can trade their digits column by column.
        {"two rows of a band empty",
         WithEmpty(Solved, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}), 2},
        {"a digit repeated in a row", "11" + Solved.substr(2), 0},
        {"a cell without candidate", "." + Solved.substr(1, 8) + "1" + std::string(71, '.'), 0},
    };
    for (const auto& c : cases) {
        Board solution{};
        EXPECT_EQ(CountSolutions(FromLine(c.line), 2, &solution), c.solutions) << c.what;
        // Each case with one solution was made from Solved by emptying cells, so that grid must
        // come back. For the other counts there is no single grid to compare.
        if (c.solutions == 1) {
            EXPECT_EQ(OneLineText(solution), Solved) << c.what;
        }
    }
    // The limit is the caller's: counting on an empty board goes on to 5 here, not to a fixed 2.
    EXPECT_EQ(CountSolutions(FromLine(std::string(81, '.')), 5), 5);
}

TEST(Solver, FindsASolutionThatAvoidsADigit) {
    // Cells 0, 40 and 80 share no row, column or box, so each is fixed by the other eight digits
    // of its row.
    const Board unique = FromLine(WithEmpty(Solved, {0, 40, 80}));
    // Asks for a solution in which cell 0 is not 1. The only solution has a 1 there, so there is
    // none.
    EXPECT_FALSE(HasSolutionWithout(unique, 0, 1));
    const Board twoWays =
        FromLine(WithEmpty(Solved, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    // With rows 1 and 2 empty the two rows can be exchanged, which puts the digit of row 2 into
    // cell 0, so a solution without the 1 exists.
    EXPECT_TRUE(HasSolutionWithout(twoWays, 0, 1));
}

// The generator's fast test must agree with the game's own auto-fill.
bool FillSinglesSolves(const Board& board) {
    // A game is built by hand, without the loader, so the fields that FillSingles depends on have
    // to be filled in below before it is called.
    digit::GameState game;
    game.board = board;
    for (const digit::Cell cell : board) {
        // Counts the empty cells by adding the result of IsEmpty. FillSingles has to start from
        // the right number, since reaching zero is what this function reports.
        game.emptyCount = static_cast<digit::EmptyCount>(game.emptyCount + digit::IsEmpty(cell));
    }
    // The digit sets follow from the board, so they are built after it is assigned and before
    // FillSingles uses them.
    digit::BuildDigitSets(game);
    digit::FillSingles(game);
    return game.emptyCount == 0;
}

// The expected assessment of one puzzle file. For grade the text must match in full, including the
// number of moves where GradeText adds it, as in "medium (3 moves)". Row and column of the dead
// end are both 0 when there is none.
struct KnownPuzzle {
    std::string file;  // under the source tree
    int solutions;
    const char* grade;  // GradeText
    int deadEndRow;
    int deadEndColumn;
};

// Lets GoogleTest print a parameter as its file path. It is found through the namespace of its
// argument, so it belongs next to the struct.
void PrintTo(const KnownPuzzle& known, std::ostream* out) {
    *out << known.file;
}

class KnownPuzzleTest : public testing::TestWithParam<KnownPuzzle> {};

TEST_P(KnownPuzzleTest, GradesAsKnown) {
    const KnownPuzzle& known = GetParam();
    const Board board = Load(fs::path(DIGIT_SOURCE_DIR) / known.file);
    const Assessment assessment = Assess(board);
    EXPECT_EQ(assessment.solutions, known.solutions);
    EXPECT_EQ(GradeText(assessment), known.grade);
    EXPECT_EQ(assessment.deadEndRow, known.deadEndRow);
    EXPECT_EQ(assessment.deadEndColumn, known.deadEndColumn);
    // The solution is used only when it is the single one. It must then count as exactly one
    // solution itself, and the quick singles test must agree with the game's fill on the original
    // board.
    if (assessment.solutions == 1) {
        EXPECT_EQ(CountSolutions(assessment.solution, 2), 1);
        EXPECT_EQ(SolvedBySingles(board, false), FillSinglesSolves(board));
    }
}

// Makes the test name from the file name without folder and extension. Characters that GoogleTest
// does not allow become underscores, as in "hard_stuck" for hard-stuck.txt, and two rows must not
// end up with the same name.
std::string KnownName(const testing::TestParamInfo<KnownPuzzle>& info) {
    std::string name = fs::path(info.param.file).stem().string();
    for (char& c : name) {
        // std::isalnum is undefined for negative values other than EOF, hence the cast to unsigned
        // char.
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// The rows cover the three outcomes: 0 solutions with the position of a dead end, 1 with a grade,
// and 2 with the grade "none".
INSTANTIATE_TEST_SUITE_P(
    Examples, KnownPuzzleTest,
    testing::Values(
        // The console game's examples: the example game has many solutions.
        KnownPuzzle{"console/tests/e2e/fixtures/example40.txt", 2, "none", 0, 0},
        KnownPuzzle{"digitgen/tests/fixtures/example28.txt", 2, "none", 0, 0},
        KnownPuzzle{"console/tests/e2e/fixtures/first-fill-wins.txt", 1, "easy", 0, 0},
        KnownPuzzle{"console/tests/e2e/fixtures/full81.txt", 1, "easy", 0, 0},
        KnownPuzzle{"console/tests/e2e/fixtures/empty.txt", 2, "none", 0, 0},
        KnownPuzzle{"console/tests/e2e/fixtures/deadend-start.txt", 0, "none", 1, 1},
        KnownPuzzle{"console/tests/e2e/fixtures/two-deadends.txt", 0, "none", 1, 1},
        // The bundled puzzles kept from before.
        KnownPuzzle{"puzzles/cydokyp1.txt", 1, "medium (3 moves)", 0, 0},
        KnownPuzzle{"puzzles/deadend-01.txt", 0, "none", 2, 6},
        KnownPuzzle{"digitgen/tests/fixtures/hard-stuck.txt", 1, "hard", 0, 0},
        KnownPuzzle{"digitgen/tests/fixtures/medium-long.txt", 1, "medium (25 moves)", 0, 0}),
    KnownName);

// Every bundled puzzle has the grade its name says.
TEST(BundledPuzzles, HaveTheGradeOfTheirName) {
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(DIGIT_SOURCE_DIR) / "puzzles")) {
        const std::string name = entry.path().filename().string();
        // For "deadend-01.txt" this gives "deadend". A prefix that GradeFromName does not know
        // makes the loop skip the file instead of failing it.
        const std::string grade = name.substr(0, name.find('-'));
        if (!GradeFromName(grade)) {
            continue;
        }
        const Assessment assessment = Assess(Load(entry.path()));
        EXPECT_EQ(assessment.solutions, 1) << name;
        // Stops the test here if there is no grade, because the next line dereferences it.
        ASSERT_TRUE(assessment.grade) << name;
        EXPECT_EQ(GradeName(*assessment.grade), grade) << name;
        ++seen;
    }
    // Guards against a loop that finds nothing to check, for example after the files are renamed.
    EXPECT_GE(seen, 60);
}

// Made puzzles have exactly one solution and the grade asked for, also with
// symmetry; a board with two solutions never comes out.
TEST(Generator, MakesUniquePuzzlesOfTheGradeAskedFor) {
    for (const Grade grade : {Grade::Easy, Grade::Medium, Grade::Hard}) {
        for (const bool symmetric : {false, true}) {
            // The braces fill the fields by position: grade, symmetric, seed. Reordering the
            // struct would change what this means.
            const MakeRequest request{grade, symmetric, 20261222};
            std::set<std::string> distinct;
            for (std::uint64_t index = 0; index < 12; ++index) {
                const Board board = MakePuzzle(request, index);
                // Solutions and grade are worked out again from the finished board, independently
                // of the maker's own result.
                const Assessment assessment = Assess(board);
                const std::string where = std::string(GradeName(grade)) +
                                          (symmetric ? " symmetric #" : " #") +
                                          std::to_string(index);
                ASSERT_EQ(assessment.solutions, 1) << where;
                ASSERT_TRUE(assessment.grade) << where;
                EXPECT_EQ(*assessment.grade, grade) << where;
                EXPECT_EQ(assessment.deadEndRow, 0) << where;
                if (symmetric) {
                    for (int cell = 0; cell < 81; ++cell) {
                        // Half a turn takes row r, column c (from zero) to row 8 - r, column 8 -
                        // c, which is index 80 - cell. Cell 0 is compared with cell 80, and the
                        // centre with itself.
                        EXPECT_EQ(digit::IsEmpty(board[cell]), digit::IsEmpty(board[80 - cell]))
                            << where << " cell " << cell;
                    }
                }
                distinct.insert(OneLineText(board));
            }
            // One board made twice under different indexes would leave fewer than 12 entries in
            // the set.
            EXPECT_EQ(distinct.size(), 12U);
        }
    }
}

// The same seed gives the same puzzles on every platform: these are the
// puzzles of seed 1, recorded once; a change of the generator shows here.
TEST(Generator, SameSeedGivesTheRecordedPuzzles) {
    // Each row selects a puzzle by grade, symmetry and index; the seed, 1, is given in the loop.
    const struct {
        Grade grade;
        bool symmetric;
        std::uint64_t index;
        const char* line;
    } recorded[] = {
        {Grade::Easy, false, 0,
         ".3.8.........9.8.6.75.61.9.967.1.4......3.2..4....7.8....1.9.....2....58..8......"},
        {Grade::Medium, false, 0,
         ".3.8.........9.8.6.75..1.9.96..1.4........2..4....7......1.9.....2.4..58..8......"},
        {Grade::Hard, false, 0,
         "2....6.5.........4......2...93..2...7......42.4.159.......6...8...4..13...12.7..9"},
        {Grade::Hard, true, 3,
         ".8.3....63.....18.16.5......9..5.4..7.8...5.9..3.9..6......9.15.36.....84....2.3."},
    };
    for (const auto& r : recorded) {
        const Board board = MakePuzzle({r.grade, r.symmetric, 1}, r.index);
        EXPECT_EQ(OneLineText(board), r.line)
            << GradeName(r.grade) << (r.symmetric ? " symmetric" : "");
        // Repeats the call with equal arguments, so a result that depended on earlier calls would
        // be noticed.
        EXPECT_EQ(OneLineText(MakePuzzle({r.grade, r.symmetric, 1}, r.index)), OneLineText(board));
    }
    // Grade, symmetry and index are equal, so the seed alone must make the difference.
    EXPECT_NE(OneLineText(MakePuzzle({Grade::Easy, false, 1}, 0)),
              OneLineText(MakePuzzle({Grade::Easy, false, 2}, 0)));
}

TEST(Random, IsTheRecordedStreamAndStaysInBounds) {
    Random random(1, 0);
    // The recorded numbers fix the sequence itself, so they must be the first three drawn from
    // this object.
    const std::uint64_t first[] = {17154914556750032435ULL, 15481925071032317162ULL,
                                   3049712571244418729ULL};
    for (const std::uint64_t value : first) {
        EXPECT_EQ(random.Next(), value);
    }
    std::array<int, 7> seen{};
    for (int k = 0; k < 7000; ++k) {
        const std::uint32_t value = random.Below(7);
        // Checked before the value is used as an index, and fatal, so a wrong value cannot write
        // past the array.
        ASSERT_LT(value, 7U);
        ++seen[value];
    }
    for (const int count : seen) {
        // The average is 7000 / 7 = 1000. As the stream is fixed, this bound either holds on each
        // run or on none.
        EXPECT_GT(count, 800);
    }
}

TEST(OneLineForm, ReadsPuzzlesAndNamesWhatIsWrong) {
    // The first cell is written as a dot and the last as a zero, so both signs for an empty cell
    // appear in a line of 1 + 79 + 1 = 81 characters.
    const std::string good = "." + Solved.substr(1, 79) + "0";
    // Blanks and CR around the line do not count towards its length, but columns are counted from
    // 1 at its true start: the x in column 5 moves to column 7 behind two blanks. Characters that
    // would not show well are given as a byte in hex. The two bytes of the non-ASCII character
    // replace two cells, so the length stays 81 and the character is what is reported.
    const struct {
        const char* what;
        std::string line;
        OneLine::Kind kind;
        const char* problem;
    } cases[] = {
        {"dots and zeros", good, OneLine::Kind::Puzzle, ""},
        {"CR and blanks around", "  " + good + " \r", OneLine::Kind::Puzzle, ""},
        {"blank line", " \t\r", OneLine::Kind::Blank, ""},
        {"empty line", "", OneLine::Kind::Blank, ""},
        {"one short", good.substr(1), OneLine::Kind::Problem,
         "wrong length: 80 characters, expected 81"},
        {"one long", good + "1", OneLine::Kind::Problem,
         "wrong length: 82 characters, expected 81"},
        {"letter", good.substr(0, 4) + "x" + good.substr(5), OneLine::Kind::Problem,
         "bad character 'x' at column 5, expected 1-9, '.' or '0'"},
        {"letter after blanks", "  " + good.substr(0, 4) + "x" + good.substr(5),
         OneLine::Kind::Problem, "bad character 'x' at column 7, expected 1-9, '.' or '0'"},
        {"blank inside", good.substr(0, 9) + " " + good.substr(10), OneLine::Kind::Problem,
         "bad character byte 0x20 at column 10, expected 1-9, '.' or '0'"},
        {"non-ASCII", "\xC3\xA9" + good.substr(2), OneLine::Kind::Problem,
         "bad character byte 0xC3 at column 1, expected 1-9, '.' or '0'"},
    };
    for (const auto& c : cases) {
        const OneLine parsed = ParseOneLine(c.line, c.line.size());
        EXPECT_EQ(parsed.kind, c.kind) << c.what;
        // Compared for the good cases as well, where the problem must be empty.
        EXPECT_EQ(parsed.problem, c.problem) << c.what;
    }
    // A reader that kept only the start of a long line still gets its length right.
    const OneLine cut = ParseOneLine(good, 5000);
    // The text passed in is a good line of 81 characters, so the 5000 can come only from the
    // second argument, and it takes precedence over the text.
    EXPECT_EQ(cut.problem, "wrong length: 5000 characters, expected 81");
}

TEST(OneLineForm, WritesBothFormsOfABoard) {
    // Cell 0 is empty, so the two forms can be seen to differ: a dot in the one-line text, a 0 in
    // the file text.
    const Board board = FromLine("." + Solved.substr(1));
    EXPECT_EQ(OneLineText(board), "." + Solved.substr(1));
    const std::string file = PuzzleFileText(board);
    EXPECT_EQ(file.substr(0, 19), "0 2 3 4 5 6 7 8 9\r\n");
    // A row takes 9 digits, 8 blanks and CR LF, which is 19 bytes, so nine rows take 171. The
    // checks before and after this one use the same 19 to cut out the first and last row.
    EXPECT_EQ(file.size(), 9U * 19U);
    EXPECT_EQ(file.substr(file.size() - 19), "9 1 2 3 4 5 6 7 8\r\n");
}

}  // namespace
}  // namespace digitgen
