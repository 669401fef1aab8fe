// SPDX-License-Identifier: MIT
// The built digitgen, run as a user runs it: its exit codes, standard output
// and messages, the files it writes, and the games reading what it made.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sheet.h"

namespace {

namespace fs = std::filesystem;

// Runs the built programs through the shell and holds their exit codes, both output streams and
// the files they leave against exact texts. Each test works in a folder of its own, where Run
// feeds a command from one file, collects its output in two others and hands all of it back as a
// Result. The commands of one test share that folder, so later ones read what earlier ones made,
// and their order matters. The sheet tests go on to outside PDF tools: the helpers below turn
// their output into pixels or placed words, which are compared with the rectangles that the layout
// in sheet.h gives. A test that lacks such a tool skips itself.
struct Result {
    // Stays at -1 for a command that did not end by exiting, such as one killed by a signal. Exit
    // statuses run from 0 to 255, so -1 equals none that a test expects.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads the bytes as they are, so that CR LF line ends can be compared. A file that cannot be
// opened gives an empty text and no error, so a test that must know whether a file is there asks
// fs::exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // For an empty file this insertion moves no character and sets the fail bit of text. That does
    // no harm, since str() still returns the empty string.
    text << in.rdbuf();
    return text.str();
}

// Replaces a file that exists but makes no folder: the folder must be there before. The stream is
// a temporary, closed at the end of the statement, so the bytes are written out before the next
// command is run.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// True when the shell finds the program: "command -v" then exits with 0, and the status that
// system returns is 0 as well. The name goes into the command without quotes, so it must be a
// plain program name.
bool HasTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The fixture of all the tests here. GoogleTest builds a new one for each test, so nothing is
// carried over in memory. The folder is not removed at the end, so the output of a failed test can
// be looked at until that test runs again.
class Cli : public testing::Test {
  protected:
    void SetUp() override {
        // The test's name makes the folder's name. Names are unique within the fixture, so two
        // tests do not meet in one folder, even when they run at the same time in separate
        // processes.
        work_ = fs::path(DIGITGEN_TEST_WORK) /
                testing::UnitTest::GetInstance()->current_test_info()->name();
        // What an earlier run left would change the results: make refuses to replace a file that
        // exists, and several tests check that a file is not there.
        fs::remove_all(work_);
        fs::create_directories(work_);
    }

    // Runs a shell command in the work folder; "digitgen" and "digitcon"
    // stand for the built programs. Standard input is empty unless given.
    Result Run(const std::string& command, const std::string& input = "") const {
        // Written even when the input is empty. A command that reads standard input then meets the
        // end of the file at once and does not wait for a terminal.
        WriteFile(work_ / "stdin", input);
        // The shell first changes the folder, then defines the two programs as functions that pass
        // their arguments on unchanged, then runs the command as a group. The redirections belong
        // to that group and are opened after the cd, so the three files land in the work folder.
        // Functions exist in this shell alone: a command started through script, flock or setpriv
        // has to name the program by its path.
        const std::string line = "cd '" + work_.string() +
                                 "' && digitgen() { '" DIGITGEN_PATH
                                 "' \"$@\"; } && digitcon() { '" DIGITCON_PATH "' \"$@\"; } && { " +
                                 command + "; } <stdin >stdout 2>stderr";
        // This is a wait status, not an exit code. On Linux a command that exits with 2 gives 512
        // here, which WEXITSTATUS below turns back into 2.
        const int status = std::system(line.c_str());
        Result result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadFile(work_ / "stdout");
        result.err = ReadFile(work_ / "stderr");
        return result;
    }

    // Set by SetUp. Tests join names to it for their own file access, while the commands they run
    // name the same files relative to it, as "out/easy-01.txt".
    fs::path work_;
};

// A mistake in the arguments gives 2, apart from the 1 of a command that was understood but
// failed. The file x.txt exists in no case here, yet the message is the usage one, so the
// arguments are judged before a file is opened.
TEST_F(Cli, UsageErrorsExitWithTwoAndSayWhy) {
    // Many cases sit just outside the range that their message names: a count of 0 and of 100001
    // around 1 to 100000, and 23 moves where 22 is the most. A bound that shifts by one therefore
    // shows up here.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"", "digitgen: no command given\n"},
        {"frobnicate", "digitgen: unknown command 'frobnicate'\n"},
        {"make --grade tricky", "digitgen: make: unknown grade 'tricky' (easy, medium or hard)\n"},
        {"make --grade", "digitgen: make: option '--grade' needs a value\n"},
        {"make --count 0", "digitgen: make: --count needs a number 1 to 100000, not '0'\n"},
        {"make --count=100001",
         "digitgen: make: --count needs a number 1 to 100000, not '100001'\n"},
        {"make --count 1x", "digitgen: make: --count needs a number 1 to 100000, not '1x'\n"},
        {"make --seed 18446744073709551616",
         "digitgen: make: --seed needs a number 0 to 18446744073709551615, not "
         "'18446744073709551616'\n"},
        {"make --seed -1",
         "digitgen: make: --seed needs a number 0 to 18446744073709551615, not '-1'\n"},
        {"make --bogus", "digitgen: make: unknown option '--bogus'\n"},
        {"make --force", "digitgen: make: --force only goes with --out\n"},
        {"make extra", "digitgen: make: unexpected argument 'extra'\n"},
        {"make --needs x", "digitgen: make: unknown technique 'x' (see 'digitgen make --help')\n"},
        {"make --needs x-wing --grade medium",
         "digitgen: make: --needs x-wing makes hard puzzles, not medium\n"},
        {"make --allow-guessing --grade medium",
         "digitgen: make: --allow-guessing only goes with --grade hard\n"},
        {"make --min-moves 23", "digitgen: make: --min-moves needs a number 0 to 22, not '23'\n"},
        {"make --min-moves 17",
         "digitgen: make: --min-moves goes up to 16 for medium puzzles (22 for hard ones): more "
         "are too rare to make in good time\n"},
        {"make --grade easy --min-moves 1",
         "digitgen: make: --min-moves asks for moves, and an easy puzzle needs none\n"},
        {"make --needs x-wing --techniques hidden-single,swordfish",
         "digitgen: make: --needs x-wing is not among --techniques\n"},
        {"make --grade medium --techniques singles,locked-candidates",
         "digitgen: make: medium puzzles need hidden-single among --techniques\n"},
        {"make --grade hard --techniques hidden-single,trial-and-error",
         "digitgen: make: hard puzzles need a technique beyond hidden-single among "
         "--techniques\n"},
        {"make --techniques hidden-single,wing",
         "digitgen: make: unknown technique 'wing' in --techniques (see 'digitgen make "
         "--help')\n"},
        {"make --symmetry spiral",
         "digitgen: make: unknown symmetry 'spiral' (none, half-turn, quarter-turn, "
         "mirror-left-right, mirror-up-down or diagonal)\n"},
        {"make --symmetric --symmetry diagonal",
         "digitgen: make: --symmetric is --symmetry half-turn: give one of them\n"},
        {"explain", "digitgen: explain: no puzzle file given\n"},
        {"explain --techniques hidden-single,x x.txt",
         "digitgen: explain: unknown technique 'x' in --techniques (see 'digitgen make "
         "--help')\n"},
        {"grade --techniques x.txt",
         "digitgen: grade: unknown technique 'x.txt' in --techniques (see 'digitgen make "
         "--help')\n"},
        {"grade", "digitgen: grade: no puzzle file given\n"},
        {"convert --to-line", "digitgen: convert: --to-line needs puzzle files\n"},
        {"convert --to-line --out d x.txt",
         "digitgen: convert: --to-line writes to standard output only\n"},
        {"sheet x.txt", "digitgen: sheet: --out SHEET.pdf is needed\n"},
        {"sheet --out s.pdf", "digitgen: sheet: no puzzle file given\n"},
        {"sheet --per-page 3 --out s.pdf x.txt",
         "digitgen: sheet: --per-page is 1, 2, 4 or 6, not '3'\n"},
        {"sheet --paper a5 --out s.pdf x.txt",
         "digitgen: sheet: --paper is a4 or letter, not 'a5'\n"},
        {"sheet --steps --out s.pdf x.txt",
         "digitgen: sheet: --steps only goes with --answers or --answers-only\n"},
        {"sheet --answers --answers-only --out s.pdf x.txt",
         "digitgen: sheet: --answers and --answers-only do not go together\n"},
        {"sheet --date 2027-13-01 --out s.pdf x.txt",
         "digitgen: sheet: --date is YYYY-MM-DD, not '2027-13-01'\n"},
        {"sheet --date tomorrow --out s.pdf x.txt",
         "digitgen: sheet: --date is YYYY-MM-DD, not 'tomorrow'\n"},
        {"sheet --no-grade=1 --out s.pdf x.txt",
         "digitgen: sheet: option '--no-grade' takes no value\n"},
    };
    for (const auto& c : cases) {
        const Result result = Run(std::string("digitgen ") + c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        EXPECT_EQ(result.out, "") << c.arguments;
        // The whole of standard error is compared: the message of the table and then one closing
        // hint, the same for each case. A second message, or a missing hint, fails the test.
        EXPECT_EQ(result.err,
                  std::string(c.message) + "Try 'digitgen --help' for more information.\n")
            << c.arguments;
    }
    // The sheet cases with a correct --out name s.pdf. That it is not there after the loop shows
    // that none of them got as far as writing.
    EXPECT_FALSE(fs::exists(work_ / "s.pdf"));
}

// Help that was asked for is a result and no error: it goes to standard output with status 0, and
// standard error stays empty.
TEST_F(Cli, HelpAndVersion) {
    const struct {
        const char* arguments;
        const char* start;
    } cases[] = {
        {"--help", "Usage: digitgen COMMAND"},
        {"-h", "Usage: digitgen COMMAND"},
        {"make --help", "Usage: digitgen make"},
        {"grade -h", "Usage: digitgen grade"},
        {"convert --help", "Usage: digitgen convert"},
        {"sheet --help", "Usage: digitgen sheet"},
        {"--version", "digitgen (digit) "},
    };
    for (const auto& c : cases) {
        const Result result = Run(std::string("digitgen ") + c.arguments);
        EXPECT_EQ(result.exitCode, 0) << c.arguments;
        // The start alone is compared, so the help text can grow without a change here. The
        // expected version line ends at the blank before the number, which leaves the number free.
        EXPECT_TRUE(result.out.starts_with(c.start)) << c.arguments << ": " << result.out;
        EXPECT_EQ(result.err, "") << c.arguments;
    }
}

// The bundled puzzles are exactly what these commands make; each is graded
// as asked with one solution, by digitgen grade as by the puzzle test.
TEST_F(Cli, MakeGivesTheBundledPuzzlesAndGradeAgrees) {
    for (const std::string grade : {"easy", "medium", "hard"}) {
        // All three grades write into the same folder. The names begin with the grade, so the
        // files of one round do not collide with those of the round before, and --force is not
        // needed.
        const Result made =
            Run("digitgen make --grade " + grade + " --count 20 --seed 1 --out out");
        ASSERT_EQ(made.exitCode, 0) << made.err;
        EXPECT_EQ(made.out, "");
        EXPECT_EQ(made.err, "");  // no progress bar when standard error is no console
        for (int number = 1; number <= 20; ++number) {
            // Numbers below ten get a leading zero: 7 gives "easy-07.txt" and 12 gives
            // "easy-12.txt".
            const std::string name =
                grade + (number < 10 ? "-0" : "-") + std::to_string(number) + ".txt";
            const std::string text = ReadFile(work_ / "out" / name);
            // Compared byte for byte with the bundled file. A file missing on both sides would
            // read as two equal empty texts, but the grade command that follows would then fail.
            EXPECT_EQ(text, ReadFile(fs::path(DIGIT_SOURCE_DIR) / "puzzles" / name)) << name;
            const Result graded = Run("digitgen grade out/" + name);
            EXPECT_EQ(graded.exitCode, 0);
            // The number of empty cells is left open, while the number of solutions, the grade and
            // the dead end are pinned. They are looked for one by one, because the technique
            // counts between them differ from puzzle to puzzle.
            EXPECT_NE(graded.out.find(": empty "), std::string::npos);
            EXPECT_NE(graded.out.find(", solutions 1, grade " + grade), std::string::npos)
                << graded.out;
            EXPECT_TRUE(graded.out.ends_with(", dead end none\n")) << graded.out;
        }
        // Twenty were asked for, so a file numbered 21 would mean one too many.
        EXPECT_FALSE(fs::exists(work_ / "out" / (grade + "-21.txt")));
    }
}

// On a terminal's standard error a bar shows the progress, and is cleared at the end.
TEST_F(Cli, MakeShowsProgressOnATerminal) {
    // Run sends standard error to a file, where no bar is drawn. The script tool gives the program
    // a terminal of its own and records what appears on it.
    if (!HasTool("script")) {
        GTEST_SKIP() << "script missing (Debian package util-linux or bsdutils)";
    }
    // The option -e makes script return the exit code of the command it ran, without which the
    // check below would see the status of script itself. The single quotes inside the double ones
    // keep a program path with blanks in one piece.
    const Result result = Run("script -qec \"'" DIGITGEN_PATH
                              "' make --grade easy --count 40 --seed 3 --out out\" typescript");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string typescript = ReadFile(work_ / "typescript");
    // The carriage return puts each new state of the bar over the last one. The state looked for
    // is the final one, with all 30 marks set at 40 of 40.
    EXPECT_NE(typescript.find("\rmaking easy puzzles [##############################] 40/40"),
              std::string::npos)
        << typescript;
    // Clearing means going back to the start of the line and writing blanks over the bar, which
    // the recording keeps as a carriage return followed by blanks.
    EXPECT_NE(typescript.find("40/40\r       "), std::string::npos) << typescript;
    EXPECT_TRUE(fs::exists(work_ / "out" / "easy-40.txt"));

    // Puzzles that go to the console themselves get no bar between them.
    ASSERT_EQ(Run("script -qec \"'" DIGITGEN_PATH "' make --count 3\" shown").exitCode, 0);
    const std::string shown = ReadFile(work_ / "shown");
    EXPECT_EQ(shown.find("\rmaking"), std::string::npos) << shown;
    // Three puzzles of nine rows and the two blank lines between them make 29 lines. It is a lower
    // bound, because script can add lines of its own to the recording.
    EXPECT_GE(std::count(shown.begin(), shown.end(), '\n'), 3 * 9 + 2) << shown;
}

// Four runs, each differing from the first in one respect: the spelling and order of the options,
// the count, and the seed. The first two may not change a puzzle; the seed must.
TEST_F(Cli, TheSameSeedGivesTheSameBytes) {
    const Result first = Run("digitgen make --grade hard --count 3 --seed 42 --symmetric");
    const Result again = Run("digitgen make --seed=42 --count=3 --symmetric --grade=hard");
    const Result fewer = Run("digitgen make --grade hard --count 2 --seed 42 --symmetric");
    const Result other = Run("digitgen make --grade hard --count 3 --seed 43 --symmetric");
    ASSERT_EQ(first.exitCode, 0);
    // A row is nine digits, eight blanks and CR LF, 19 bytes, so a puzzle is 171. Three puzzles
    // and two separators of 2 bytes give 513 + 4 = 517.
    EXPECT_EQ(first.out.size(), 3U * 9U * 19U + 2U * 2U);  // a blank CR LF line between puzzles
    EXPECT_EQ(first.out, again.out);
    // A batch of two is the beginning of a batch of three with the same seed: the third puzzle
    // does not influence those before it. After the 344 bytes of the shorter output comes the
    // separator.
    EXPECT_TRUE(first.out.starts_with(fewer.out + "\r\n"));
    EXPECT_NE(first.out, other.out);
    // The first puzzle fills bytes 0 to 170, so the blank line stands at 171.
    EXPECT_EQ(first.out.substr(9 * 19, 2), "\r\n");
}

// A reader that stops reading stops the command at once, and quietly: the
// reader had what it wanted. Output that cannot be written is an error.
TEST_F(Cli, AReaderThatLeavesEndsTheCommandQuietly) {
    // In each case the second program takes a few bytes or one line and closes the pipe while the
    // first still has much to write.
    const struct {
        const char* command;
        const char* kept;
    } cases[] = {
        {"digitgen make --grade hard --count 100000 --seed 1", "head -c 10"},
        // More lines than a pipe holds, so that grade meets the closed pipe.
        {"digitgen grade $(for k in $(seq 3000); do echo " DIGIT_SOURCE_DIR "/puzzles/easy-01.txt; "
         "done)",
         "head -1"},
    };
    for (const auto& c : cases) {
        // A pipeline's status is that of its last command, here head. The status of digitgen is
        // therefore written to a file inside the braces, and its messages go to another, apart
        // from what head passes on.
        const Result result =
            Run(std::string("{ ") + c.command + " 2>err; echo $? >status; } | " + c.kept);
        // Shows that the reader did get something. Without this, a command that wrote nothing and
        // left with status 0 would pass as well.
        EXPECT_FALSE(result.out.empty()) << c.command;
        EXPECT_EQ(ReadFile(work_ / "status"), "0\n") << c.command;
        EXPECT_EQ(ReadFile(work_ / "err"), "") << c.command;
    }
    // Linux fails each write to /dev/full as if the disk were full. The redirection inside the
    // command wins over the one that Run puts around it.
    const Result full = Run("digitgen make --count 2 --seed 1 >/dev/full");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "digitgen: standard output: cannot write\n");
}

// The largest seed that the help promises is a seed like any other.
TEST_F(Cli, TheLargestSeedIsAccepted) {
    // This is 2 to the power of 64 less 1, the largest value that 64 bits hold.
    const Result largest = Run("digitgen make --count 2 --seed 18446744073709551615");
    EXPECT_EQ(largest.exitCode, 0) << largest.err;
    // Two puzzles of 171 bytes and one blank line of 2 bytes, 344 in all.
    EXPECT_EQ(largest.out.size(), 2U * 9U * 19U + 2U);
    // A seed that was cut down or replaced by 0 on the way would give the puzzles of seed 0.
    EXPECT_NE(largest.out, Run("digitgen make --count 2 --seed 0").out);
    // One more no longer fits in 64 bits. It must be refused as a usage error, and not wrap round
    // to 0.
    EXPECT_EQ(Run("digitgen make --seed 18446744073709551616").exitCode, 2);
}

// The files of seed 5 are made first, and one is then overwritten by hand, so that the test can
// tell a file that was left alone from one written anew.
TEST_F(Cli, MakeReplacesFilesOnlyWhenForced) {
    ASSERT_EQ(Run("digitgen make --grade easy --count 2 --seed 5 --out out").exitCode, 0);
    WriteFile(work_ / "out" / "easy-02.txt", "mine");
    const Result refused = Run("digitgen make --grade easy --count 2 --seed 6 --out out");
    EXPECT_EQ(refused.exitCode, 1);
    // Both names are taken, and the message names the first of them. The program stops there, as
    // the next check on the second file shows.
    EXPECT_EQ(refused.err, "digitgen: out/easy-01.txt: File exists; --force replaces it\n");
    EXPECT_EQ(ReadFile(work_ / "out" / "easy-02.txt"), "mine");
    EXPECT_EQ(Run("digitgen make --grade easy --count 2 --seed 6 --out out --force").exitCode, 0);
    // The four bytes "mine" have given way to a full puzzle of 9 rows of 19 bytes.
    EXPECT_EQ(ReadFile(work_ / "out" / "easy-02.txt").size(), 9U * 19U);

    // A folder where the user may not write; root writes anywhere, so the
    // program runs as nobody then.
    const bool root = geteuid() == 0;
    // As root the check needs setpriv to change the user. Where that is missing, this part is
    // passed over and the rest of the test still runs.
    if (!root || HasTool("setpriv")) {
        // The other user has to get into the work folder before it can be refused in the one below
        // it. Without this the failure could come from the wrong folder.
        fs::permissions(work_, fs::perms::all);
        fs::create_directories(work_ / "locked");
        // Nobody gets the right to write, the owner included, so a tester who is not root is
        // refused in a folder of his own.
        fs::permissions(work_ / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
        const Result denied =
            Run(std::string(root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "") +
                "'" DIGITGEN_PATH "' make --count 1 --out locked");
        EXPECT_EQ(denied.exitCode, 1);
        EXPECT_EQ(denied.err,
                  "digitgen: locked/medium-01.txt: cannot write the file: Permission denied\n");
    }

    // A plain file where the path needs a folder. The message is checked up to the path alone,
    // since the reason after it is left open.
    WriteFile(work_ / "file", "");
    const Result blocked = Run("digitgen make --count 1 --out file/sub");
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.err.starts_with("digitgen: file/sub: ")) << blocked.err;
}

// Every failure of the games' reader, in the games' own words; the files
// that load are graded all the same.
TEST_F(Cli, GradeReportsEveryFailureOfTheReader) {
    // This puzzle loads but has no solution, so at the end of the test it shows a grade line
    // printed next to another file's failure.
    WriteFile(work_ / "good.txt",
              ReadFile(fs::path(DIGIT_SOURCE_DIR) / "puzzles" / "deadend-01.txt"));
    // The second row holds a word as its second entry. In "4 five" the letter f is the third
    // character, which is the column that the message must give.
    WriteFile(work_ / "word.txt", "1 2 3 4 5 6 7 8 9\r\n4 five 6 0 0 0 0 0 0\r\n");
    WriteFile(work_ / "locked.txt", "1 2 3\r\n");
    WriteFile(work_ / "unreadable.txt", "1 2 3\r\n");
    // The owner keeps the right to write and nobody keeps the right to read, so opening the file
    // fails for anyone but root.
    fs::permissions(work_ / "unreadable.txt", fs::perms::owner_write);
    fs::create_directories(work_ / "folder");
    // In the last case flock holds an exclusive lock on the file for as long as the program it
    // starts is running, so digitgen meets the file locked. It is started by its path, because
    // flock cannot call a shell function.
    const struct {
        const char* command;
        const char* message;
    } cases[] = {
        {"digitgen grade missing.txt",
         "digitgen: missing.txt: Input file open error! EInOutError: File not found\n"},
        {"digitgen grade no-such-folder/p.txt",
         "digitgen: no-such-folder/p.txt: Input file open error! EInOutError: Invalid filename\n"},
        {"digitgen grade folder",
         "digitgen: folder: Input file open error! EInOutError: File access denied\n"},
        {"digitgen grade word.txt",
         "digitgen: word.txt:2: bad character 'f' at column 3, expected 1-9 or one of . 0 - * x "
         "for an empty cell\n"
         "digitgen: word.txt:2: Input file format error! EInOutError: Invalid numeric input\n"},
        {"flock --exclusive locked.txt '" DIGITGEN_PATH "' grade locked.txt",
         "digitgen: locked.txt: Input file open error! EInOutError: I/O error 32\n"},
    };
    for (const auto& c : cases) {
        const Result result = Run(std::string(c.command));
        EXPECT_EQ(result.exitCode, 1) << c.command;
        EXPECT_EQ(result.err, c.message) << c.command;
        EXPECT_EQ(result.out, "") << c.command;
    }
    // Root reads every file; the unreadable one is tried as nobody.
    const bool root = geteuid() == 0;
    if (!root || HasTool("setpriv")) {
        fs::permissions(work_, fs::perms::all);
        const Result result =
            Run(std::string(root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "") +
                "'" + DIGITGEN_PATH "' grade unreadable.txt");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(
            result.err,
            "digitgen: unreadable.txt: Input file open error! EInOutError: File access denied\n");
    }
    // One bad source makes the status 1, and the good one after it is still graded. The dead end
    // at (2, 6) is an ordinary part of its line and no error message.
    const Result mixed = Run("digitgen grade missing.txt good.txt");
    EXPECT_EQ(mixed.exitCode, 1);
    EXPECT_EQ(mixed.out, "good.txt: empty 49, solutions 0, grade none, dead end at (2, 6)\n");
    EXPECT_EQ(mixed.err,
              "digitgen: missing.txt: Input file open error! EInOutError: File not found\n");
}

// explain prints a student's path; a puzzle without one solution has none.
TEST_F(Cli, ExplainPrintsTheStepsOfAStudentsPath) {
    const std::string puzzle = DIGIT_SOURCE_DIR "/puzzles/medium-03.txt";
    const Result result = Run("digitgen explain " + puzzle);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The auto-fill line lists its first ten placements and then the total. The heading counts 7
    // hidden singles but 3 moves, so the moves are not simply the steps listed below it.
    EXPECT_EQ(result.out, puzzle +
                              ": grade medium, needs hidden single (hidden single 7), moves 3\n"
                              "1. hidden single: box 1 has only one place for a 4: (3, 1)\n"
                              "2. hidden single: box 1 has only one place for a 1: (2, 1)\n"
                              "3. hidden single: box 2 has only one place for a 4: (1, 6)\n"
                              "4. hidden single: box 7 has only one place for a 5: (7, 3)\n"
                              "5. hidden single: box 8 has only one place for a 3: (8, 4)\n"
                              "6. hidden single: box 7 has only one place for a 3: (9, 1)\n"
                              "7. hidden single: column 5 has only one place for a 4: (9, 5)\n"
                              "8. auto-fill: (7,4)=1, (3,4)=6, (7,2)=9, (2,6)=7, (3,3)=9, "
                              "(7,6)=2, (8,1)=6, (2,3)=6, (2,5)=8, (7,9)=8, … 47 digits\n");

    // The path of the fewest moves: only three of the seven hidden singles.
    const Result fewest = Run("digitgen explain --fewest " + puzzle);
    EXPECT_EQ(fewest.exitCode, 0) << fewest.err;
    // The heading stays as it was without --fewest; the steps alone change. Both paths fill the
    // same cells: 7 placements and 47 by auto-fill make 54, as do 3 and 51.
    EXPECT_EQ(fewest.out, puzzle +
                              ": grade medium, needs hidden single (hidden single 7), moves 3\n"
                              "1. hidden single: row 1 has only one place for a 4: (1, 6)\n"
                              "2. hidden single: box 7 has only one place for a 5: (7, 3)\n"
                              "3. hidden single: column 5 has only one place for a 4: (9, 5)\n"
                              "4. auto-fill: (7,4)=1, (3,4)=6, (7,2)=9, (3,3)=9, (7,6)=2, "
                              "(2,3)=6, (7,9)=8, (2,1)=1, (3,9)=2, (7,8)=4, … 51 digits\n");

    WriteFile(work_ / "empty.txt", "");
    // Three sources in one call: an empty file, standard input with a single given in the last
    // cell, which leaves many solutions, and the puzzle from above.
    const Result none = Run("digitgen explain empty.txt - " + puzzle, std::string(80, '.') + "1\n");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err,
              "digitgen: empty.txt: no puzzle in it\n"
              "digitgen: standard input: no solution path, since the puzzle has more than one "
              "solution\n");
    // The two sources that failed left nothing on standard output, and the good one is explained
    // exactly as when it was given alone.
    EXPECT_EQ(none.out, result.out);
}

// With the techniques of a class: a puzzle they solve keeps to them, one
// they do not is said to be so, and its path goes as far as they go.
TEST_F(Cli, GradeAndExplainKeepToTheTechniquesOfTheClass) {
    const std::string hard = DIGIT_SOURCE_DIR "/puzzles/hard-01.txt";
    // Singles is not named here, and the puzzle is solved all the same, since a list of techniques
    // has it added.
    const Result known = Run("digitgen grade --techniques hidden-single,naked-pair " + hard);
    EXPECT_EQ(known.exitCode, 0) << known.err;
    EXPECT_NE(known.out.find(", grade hard, needs naked pair (hidden single "), std::string::npos)
        << known.out;
    // Locked candidates stand below the naked pair on the ladder, so the full ladder would try
    // them first. The line may not mention them when the class does not know them.
    EXPECT_EQ(known.out.find("locked candidates"), std::string::npos) << known.out;
    // Being unable to solve a puzzle with the given techniques is a result and no failure: the
    // status stays 0. The count of moves is left out, as there is no complete path to count them
    // on.
    const Result unknown = Run("digitgen grade --techniques singles,hidden-single " + hard);
    EXPECT_EQ(unknown.exitCode, 0) << unknown.err;
    EXPECT_NE(unknown.out.find(", grade hard, not solved with hidden single (hidden single "),
              std::string::npos)
        << unknown.out;
    EXPECT_EQ(unknown.out.find("moves"), std::string::npos) << unknown.out;
    const Result path = Run("digitgen explain --techniques hidden-single " + hard);
    EXPECT_EQ(path.exitCode, 0) << path.err;
    EXPECT_EQ(path.out.find("locked candidates:"), std::string::npos) << path.out;
    // The path must get at least as far as a second step before the known techniques run out, so
    // it is printed up to that point and not dropped.
    EXPECT_NE(path.out.find("\n2. hidden single: "), std::string::npos) << path.out;
}

// make --needs names its files for the technique, and grade agrees.
TEST_F(Cli, MakeNeedsTheTechniqueAskedFor) {
    // No grade is given, yet the puzzles come out as hard ones, as the lines below show: the
    // technique asked for settles the grade.
    const Result made = Run("digitgen make --needs naked-pair --count 2 --seed 1 --out o");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const Result graded = Run("digitgen grade o/naked-pair-01.txt o/naked-pair-02.txt");
    EXPECT_EQ(graded.exitCode, 0) << graded.err;
    std::istringstream lines(graded.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_NE(line.find(", grade hard, needs naked pair ("), std::string::npos) << line;
    }
    // The loop checks whatever lines there are, so an empty output would pass it. The count rules
    // that out.
    EXPECT_EQ(count, 2);
}

TEST_F(Cli, GradeSaysManyForTwoSolutions) {
    // Rows 1 and 2 empty: their digits can trade places column by column.
    std::string text = "0 0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0 0\r\n";
    // With these seven rows, column 1 lacks a 1 and a 4, and each may stand in row 1 or row 2.
    // Exchanging the two whole rows turns one solution into another, so there are at least two.
    text += "7 8 9 1 2 3 4 5 6\r\n2 3 4 5 6 7 8 9 1\r\n5 6 7 8 9 1 2 3 4\r\n";
    text += "8 9 1 2 3 4 5 6 7\r\n3 4 5 6 7 8 9 1 2\r\n6 7 8 9 1 2 3 4 5\r\n9 1 2 3 4 5 6 7 8\r\n";
    WriteFile(work_ / "two.txt", text);
    const Result result = Run("digitgen grade two.txt");
    // A puzzle with more than one solution is graded "none" but is no error of the command.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "two.txt: empty 18, solutions many, grade none, dead end none\n");
}

// Every puzzle of a file and of standard input, and what a teacher must fix
// for the games: a file they cannot load, lines they read otherwise than
// written, givens that repeat a digit.
TEST_F(Cli, GradeReadsEveryPuzzleAndSaysWhatToFix) {
    const std::string easy = ReadFile(fs::path(DIGIT_SOURCE_DIR) / "puzzles" / "easy-01.txt");
    const std::string medium = ReadFile(fs::path(DIGIT_SOURCE_DIR) / "puzzles" / "medium-01.txt");
    WriteFile(work_ / "two.txt", easy + "\r\n" + medium);
    std::string compact;  // easy-01 with each row's digits run together
    for (const char c : easy) {
        // Blanks alone are dropped. CR LF stays, so the file still has nine lines, each now one
        // run of nine digits.
        compact += c == ' ' ? std::string() : std::string(1, c);
    }
    WriteFile(work_ / "compact.txt", compact);
    std::string repeats = easy;  // 5 at (1, 1), (1, 9) and (2, 1), beside the given (7, 1)
    // A row takes 19 bytes and a digit stands at every second one. Index 0 is therefore (1, 1),
    // index 16 is (1, 9), and index 19 is the start of row 2. All three cells were empty, so 57
    // empty cells become 54.
    repeats[0] = repeats[16] = repeats[19] = '5';
    WriteFile(work_ / "repeats.txt", repeats);
    WriteFile(work_ / "marked.txt", "\xEF\xBB\xBF" + easy);
    const Result lines = Run("digitgen convert --to-line two.txt");
    ASSERT_EQ(lines.exitCode, 0) << lines.err;
    WriteFile(work_ / "lines.txt", lines.out);

    const std::string easyGrade =
        "empty 57, solutions 1, grade easy, needs singles, moves 0, dead end none\n";
    const std::string mediumGrade =
        "empty 57, solutions 1, grade medium, needs hidden single "
        "(hidden single 23), moves 11, dead end none\n";
    // The status follows what the games can do with a file. With two puzzles they load the first,
    // so that is a warning with status 0. The one-line form gives 1 as a file but 0 from standard
    // input, where no game has to load it.
    const struct {
        const char* command;
        int exitCode;
        std::string out;
        std::string err;
    } cases[] = {
        {"digitgen grade two.txt", 0, "two.txt:1: " + easyGrade + "two.txt:11: " + mediumGrade,
         "digitgen: two.txt: the games load only the first of its 2 puzzles; 'digitgen convert "
         "--out DIR two.txt' makes a file of each\n"},
        {"digitgen grade - < lines.txt", 0,
         "standard input:1: " + easyGrade + "standard input:2: " + mediumGrade, ""},
        {"digitgen grade lines.txt", 1, "lines.txt:1: " + easyGrade + "lines.txt:2: " + mediumGrade,
         "digitgen: lines.txt:1: Input file format error! EInOutError: Invalid numeric input\n"
         "digitgen: lines.txt: the games cannot load this file; 'digitgen convert --out DIR "
         "lines.txt' makes puzzle files of its puzzles\n"},
        {"digitgen grade compact.txt", 1,
         "compact.txt: empty 81, solutions many, grade none, dead end none\n",
         "digitgen: compact.txt:1: the games read '" + compact.substr(0, 9) +
             "' as one number, an empty cell, not as nine cells: put a blank between the cells, "
             "as " +
             easy.substr(0, 17) + "\n"},
        {"digitgen grade marked.txt", 1, "marked.txt: " + easyGrade,
         "digitgen: marked.txt:1: Input file format error! EInOutError: Invalid numeric input "
         "(the file starts with a UTF-8 byte order mark, which the games cannot read: save it "
         "without one)\n"
         "digitgen: marked.txt: the games cannot load this file; 'digitgen convert --out DIR "
         "marked.txt' makes puzzle files of its puzzles\n"},
        {"digitgen grade repeats.txt", 1,
         "repeats.txt: empty 54, solutions 0, grade none, dead end none\n",
         "digitgen: repeats.txt:1: givens (1, 1) and (1, 9) are both 5, in row 1\n"
         "digitgen: repeats.txt:2: givens (1, 1) and (2, 1) are both 5, in column 1\n"
         "digitgen: repeats.txt:7: givens (1, 1) and (7, 1) are both 5, in column 1\n"  // easy-01's
         "digitgen: repeats.txt:7: givens (2, 1) and (7, 1) are both 5, in column 1\n"},
    };
    for (const auto& c : cases) {
        const Result result = Run(c.command);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.command;
        EXPECT_EQ(result.out, c.out) << c.command;
        // This case has nine messages, one for each row. The first is compared in full and the
        // ninth is looked for by its line number, which spares the table the other seven.
        if (std::string(c.command).find("compact") != std::string::npos) {
            // One line named for each of the nine rows.
            EXPECT_TRUE(result.err.starts_with(c.err)) << result.err;
            EXPECT_NE(result.err.find("\ndigitgen: compact.txt:9: the games read '"),
                      std::string::npos)
                << result.err;
        } else {
            EXPECT_EQ(result.err, c.err) << c.command;
        }
    }
}

// A name is printed with its control characters escaped, so that a line
// feed in a file's name cannot split grade's line in two.
TEST_F(Cli, GradePrintsNamesWithControlCharactersEscaped) {
    const std::string puzzle = ReadFile(DIGIT_SOURCE_DIR "/puzzles/medium-01.txt");
    // A hexadecimal escape in C++ runs on for as long as hexadecimal digits follow. The dot after
    // \x1b ends it, so the name holds the escape character and then ".txt".
    WriteFile(work_ / "a\nb\tc\x1b.txt", puzzle);
    WriteFile(work_ / "two\n.txt", puzzle + "\r\n" + puzzle);
    // printf builds the same name inside the shell, with \033 as the octal form of the same
    // character. Command substitution strips line feeds at the very end alone, and these names end
    // in ".txt".
    const Result one = Run("digitgen grade \"$(printf 'a\\nb\\tc\\033.txt')\"");
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_TRUE(one.out.starts_with("a\\nb\\tc\\x1B.txt: empty ")) << one.out;
    // The line feed in the name would be a second one here if it were printed as it is.
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 1) << one.out;

    const Result two = Run("digitgen grade \"$(printf 'two\\n.txt')\"");
    EXPECT_TRUE(two.out.starts_with("two\\n.txt:1: empty ")) << two.out;
    // Two puzzles in the file give two lines, each starting with the escaped name and the line of
    // its puzzle.
    EXPECT_EQ(std::count(two.out.begin(), two.out.end(), '\n'), 2) << two.out;
    EXPECT_NE(two.err.find("digitgen: two\\n.txt: the games load only the first"),
              std::string::npos)
        << two.err;
}

// The same puzzle as FileA below, in the one-line form. The conversion tests go from one to the
// other in both directions, so a change to one constant needs the same change to the other.
const std::string LineA =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// One given in the last cell, with "0" for the empty cells. Lines that convert writes have "."
// there, so this text does not come back unchanged, while LineA does.
const std::string LineB = std::string(80, '0') + "1";

const std::string FileA =
    "0 0 3 0 2 0 6 0 0\r\n9 0 0 3 0 5 0 0 1\r\n0 0 1 8 0 6 4 0 0\r\n"
    "0 0 8 1 0 2 9 0 0\r\n7 0 0 0 0 0 0 0 8\r\n0 0 6 7 0 8 2 0 0\r\n"
    "0 0 2 6 0 9 5 0 0\r\n8 0 0 2 0 3 0 0 9\r\n0 0 5 0 1 0 3 0 0\r\n";

// The forms of collections, mixed in one file: every puzzle converted, every
// other line named with its file and line.
TEST_F(Cli, ConvertReadsTheFormsOfCollectionsAndNamesBadLines) {
    WriteFile(work_ / "in.txt", "\xEF\xBB\xBF# three puzzles, some lines wrong\r\n" + LineA +
                                    " the first, by name\r\n\r\n"
                                    "..3|.2.|6..\n9..|3.5|..1\n..1|8.6|4..\n---+---+---\n"
                                    "..8|1.2|9..\n7..|...|..8\n..6|7.8|2..\n---+---+---\n"
                                    "..2|6.9|5..\n8..|2.3|..9\n..5|.1.|3..\n\n" +
                                    LineA.substr(1) + "\n" + LineA.substr(0, 2) + "y" +
                                    LineA.substr(3) + "\n" + "12345678\n\n" + FileA);
    const Result toFiles = Run("digitgen convert --out files in.txt");
    EXPECT_EQ(toFiles.exitCode, 1);
    EXPECT_EQ(toFiles.err,
              "digitgen: in.txt:16: wrong length: 80 characters, expected 81 (a one-line "
              "puzzle) or 9 (a row of a grid)\n"
              "digitgen: in.txt:17: bad character 'y' at column 3, expected 1-9 or one of . 0 - "
              "* x for an empty cell\n"
              "digitgen: in.txt:18: a row of 8 cells, expected 9\n");
    // The name after a one-line puzzle follows the ninth number of its row 1,
    // where the games read past it.
    EXPECT_EQ(ReadFile(work_ / "files" / "puzzle-01.txt"),
              FileA.substr(0, 17) + " the first, by name" + FileA.substr(17));
    // The grid drawn with bars and the one with blanks both come out in the same plain form,
    // without a name.
    for (const char* name : {"puzzle-02.txt", "puzzle-03.txt"}) {
        EXPECT_EQ(ReadFile(work_ / "files" / name), FileA) << name;
    }
    // The three wrong lines use up no number and leave no file.
    EXPECT_FALSE(fs::exists(work_ / "files" / "puzzle-04.txt"));

    const Result back = Run(
        "digitgen convert --to-line files/puzzle-01.txt files/puzzle-02.txt files/puzzle-03.txt");
    EXPECT_EQ(back.exitCode, 0);
    // Three puzzles that were written differently give the same line, and the name of the first is
    // not carried over.
    EXPECT_EQ(back.out, LineA + "\n" + LineA + "\n" + LineA + "\n");

    // The first five characters are cut off, so 76 are left. The second line is in order and is
    // converted all the same.
    const Result fromInput = Run("digitgen convert", LineA.substr(5) + "\n" + LineB + "\n");
    EXPECT_EQ(fromInput.exitCode, 1);
    EXPECT_EQ(fromInput.err,
              "digitgen: standard input:1: wrong length: 76 characters, expected 81 (a one-line "
              "puzzle) or 9 (a row of a grid)\n");
    // The last 19 bytes are the last row of the last puzzle, which holds the single given of LineB
    // in its final cell.
    EXPECT_EQ(fromInput.out.substr(fromInput.out.size() - 19), "0 0 0 0 0 0 0 0 1\r\n");

    const Result two = Run("digitgen convert - files/puzzle-01.txt", LineB + "\n");
    EXPECT_EQ(two.exitCode, 0) << two.err;
    EXPECT_EQ(two.out.substr(two.out.size() - FileA.size() - 2), "\r\n" + FileA);
    // The sources follow in the order of the arguments: LineB from standard input, a blank line,
    // then the file. The total leaves no room for the name that the file carries on its first row.
    EXPECT_EQ(two.out.size(), 2U * 9U * 19U + 2U);

    // A source without any puzzle counts as a failure, though its lines are no mistakes. The file
    // after it is still written.
    const Result empty = Run("digitgen convert - files/puzzle-01.txt", "\n# only a comment\n");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err, "digitgen: standard input: no puzzle in it\n");
    EXPECT_EQ(empty.out, FileA);

    const Result missing = Run("digitgen convert nope.txt");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "digitgen: nope.txt: File not found\n");

    const Result toLineMissing = Run("digitgen convert --to-line nope.txt");
    EXPECT_EQ(toLineMissing.exitCode, 1);
    EXPECT_EQ(toLineMissing.err, "digitgen: nope.txt: File not found\n");
}

// Every puzzle of every source, standard input among them, one line each in
// the order read; a wrong line is named and the rest still written.
TEST_F(Cli, ConvertToLineWritesEveryPuzzleOfEverySource) {
    // A grid, a line and a grid in one file, with CR LF and bare LF mixed. The forms may change
    // from one puzzle to the next.
    WriteFile(work_ / "three.txt", FileA + "\r\n" + LineB + "\n\n" + FileA);
    WriteFile(work_ / "bad.txt", LineA + "\n12345678\n" + LineB + "\n");
    WriteFile(work_ / "empty.txt", "");
    // LineB as convert prints it, with dots for the empty cells. It differs from the constant of
    // nearly the same name in that and in the line feed at its end.
    const std::string lineB = std::string(80, '.') + "1\n";
    // Where "-" stands among the arguments, standard input is read: its puzzle comes before those
    // of three.txt in the second case. In the third, the puzzles on both sides of a wrong line are
    // written, as are those after a missing file.
    const struct {
        const char* command;
        std::string input;
        int exitCode;
        std::string out;
        std::string err;
    } cases[] = {
        {"digitgen convert --to-line three.txt", "", 0, LineA + "\n" + lineB + LineA + "\n", ""},
        {"digitgen convert --to-line - three.txt", FileA, 0,
         LineA + "\n" + LineA + "\n" + lineB + LineA + "\n", ""},
        {"digitgen convert --to-line bad.txt nope.txt three.txt", "", 1,
         LineA + "\n" + lineB + LineA + "\n" + lineB + LineA + "\n",
         "digitgen: bad.txt:2: a row of 8 cells, expected 9\n"
         "digitgen: nope.txt: File not found\n"},
        {"digitgen convert --to-line empty.txt -", "", 1, "",
         "digitgen: empty.txt: no puzzle in it\n"
         "digitgen: standard input: no puzzle in it\n"},
    };
    for (const auto& c : cases) {
        const Result result = Run(c.command, c.input);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.command;
        EXPECT_EQ(result.out, c.out) << c.command;
        EXPECT_EQ(result.err, c.err) << c.command;
    }
}

// A file of a million wrong lines gets the first few named and a count of
// the rest, and its good lines converted all the same.
TEST_F(Cli, ConvertListsAFewProblemsAndCountsTheRest) {
    // The first and the last line are good, and a million rows of four digits lie between them.
    // The shell makes the file, which keeps a text of that size out of the test's own memory.
    ASSERT_EQ(
        Run("{ echo " + LineA + "; yes 1234 | head -n 1000000; echo " + LineA + "; } >many.txt")
            .exitCode,
        0);
    const Result result = Run("digitgen convert many.txt");
    EXPECT_EQ(result.exitCode, 1);
    std::string expected;
    for (int line = 2; line < 52; ++line) {
        expected +=
            "digitgen: many.txt:" + std::to_string(line) + ": a row of 4 cells, expected 9\n";
    }
    EXPECT_EQ(result.err, expected + "digitgen: 999950 more problems not listed\n");
    // The puzzle after the million wrong lines is still converted, so reaching the limit ends the
    // listing and not the reading.
    EXPECT_EQ(result.out, FileA + "\r\n" + FileA);
}

// An easy puzzle is won by the auto-fill of round 1: digitcon asks no move.
TEST_F(Cli, AnEasyPuzzleIsWonByTheFirstAutoFill) {
    ASSERT_EQ(Run("digitgen make --grade easy --count 3 --seed 9 --out out").exitCode, 0);
    for (const char* name : {"easy-01.txt", "easy-02.txt", "easy-03.txt"}) {
        const Result played = Run(std::string("digitcon out/") + name);
        EXPECT_EQ(played.exitCode, 0);
        // The text looked for is part of digitcon's request for a move. Standard input is empty
        // here, so the game has to reach its end without one.
        EXPECT_EQ(played.out.find("row i="), std::string::npos) << played.out;
        EXPECT_NE(played.out.find("The end... You win! :)\r\n"), std::string::npos) << played.out;
    }
}

// A rendered page in the portable grey map form that pdftoppm writes.
struct Page {
    int width = 0;
    int height = 0;
    // One byte for each pixel, row after row from the top, without padding: the pixel (x, y) is at
    // y * width + x.
    std::string pixels;
    int At(int x, int y) const {
        // Where char is signed, a white pixel of 255 would read as -1 and count as dark in each
        // comparison below. The position is not checked, so x and y must lie within the page.
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]);
    }
};

// Reads the binary form: the mark P5, the width, the height, the largest value, one white-space
// byte, and then the pixels. The largest value is read to get past it and is not used.
Page ReadPgm(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Page page;
    in >> magic >> page.width >> page.height >> maxValue;
    // Takes exactly the one byte that ends the header. Skipping all white space here would also
    // swallow first pixels whose value happens to be that of a blank or a line feed, and shift the
    // picture.
    in.get();
    page.pixels.resize(static_cast<std::size_t>(page.width * page.height));
    in.read(page.pixels.data(), static_cast<std::streamsize>(page.pixels.size()));
    EXPECT_EQ(magic, "P5");
    return page;
}

TEST_F(Cli, SheetRendersGridsWithThickBoxLines) {
    if (!HasTool("pdftoppm") || !HasTool("pdfinfo")) {
        GTEST_SKIP() << "pdftoppm or pdfinfo missing (Debian package poppler-utils)";
    }
    // Three puzzles at two to a page fill one page and half of a second. The answers add a third,
    // which is the page count expected below.
    ASSERT_EQ(Run("digitgen make --grade medium --count 3 --seed 2 --out p").exitCode, 0);
    const Result sheet =
        Run("digitgen sheet p/medium-01.txt p/medium-02.txt p/medium-03.txt "
            "--per-page 2 --answers --out sheet.pdf");
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_EQ(sheet.err, "");
    const Result info = Run("pdfinfo sheet.pdf");
    EXPECT_NE(info.out.find("Pages:           3\n"), std::string::npos) << info.out;  // 2 + answers
    EXPECT_NE(info.out.find("595 x 842 pts (A4)"), std::string::npos) << info.out;

    constexpr int Dpi = 100;
    // At 100 dots to the inch an A4 page is about 827 pixels wide, so the check on the width below
    // also catches a wrong scale.
    ASSERT_EQ(Run("pdftoppm -gray -r 100 -f 1 -l 1 sheet.pdf page").exitCode, 0);
    const Page page = ReadPgm(work_ / "page-1.pgm");
    ASSERT_GT(page.width, 800);
    // From millimetres to the nearest pixel: 25.4 mm is one inch, so it gives 100.
    auto px = [](double mm) { return static_cast<int>(std::lround(mm * Dpi / 25.4)); };
    auto darkIn = [&](const digitgen::PageRect& rect) {
        int dark = 0;
        for (int y = px(rect.top); y < px(rect.top + rect.height); ++y) {
            for (int x = px(rect.left); x < px(rect.left + rect.width); ++x) {
                dark += page.At(x, y) < 128;
            }
        }
        return dark;
    };
    // Must agree with the options of the command above, A4 and two to a page. GridRect then gives
    // the places where the lines should be, and the test holds the rendered ones against them.
    const digitgen::PageKind kind{digitgen::Paper::A4, 2};
    for (int slot = 0; slot < 2; ++slot) {
        const digitgen::PageRect grid = digitgen::GridRect(kind, slot);
        const double cell = grid.width / 9;
        // Darkness across a line, at the middle of the first cell's height.
        auto darkAcross = [&](double xMm) {
            int dark = 0;
            // Half a cell down, away from the horizontal lines, so that what is dark there belongs
            // to the vertical line being measured.
            const int y = px(grid.top + cell / 2);
            for (int x = px(xMm) - 4; x <= px(xMm) + 4; ++x) {
                dark += page.At(x, y) < 128;
            }
            return dark;
        };
        for (int line = 0; line <= 9; ++line) {
            const double x = grid.left + line * cell;
            if (line % 3 == 0) {
                EXPECT_GE(darkAcross(x), 3) << "thick line " << line << " of slot " << slot;
                // Dark along its whole length.
                for (int y = px(grid.top + 1); y < px(grid.top + grid.height - 1); y += 4) {
                    ASSERT_LT(page.At(px(x), y), 128) << "line " << line << " at pixel row " << y;
                }
            } else {
                EXPECT_GE(darkAcross(x), 1) << "thin line " << line << " of slot " << slot;
                // The upper bound is what tells the two kinds apart: without it, a grid drawn with
                // thick lines throughout would pass.
                EXPECT_LE(darkAcross(x), 2) << "thin line " << line << " of slot " << slot;
            }
        }
        EXPECT_GT(darkIn(digitgen::LabelRect(kind, slot)), 50) << "label of slot " << slot;
    }
    EXPECT_GT(darkIn(digitgen::TitleRect(kind)), 50);
    EXPECT_GT(darkIn(digitgen::NameDateRect(kind)), 50);
    EXPECT_GT(darkIn(digitgen::PageNumberRect(kind)), 20);
    for (int y = 0; y < page.height; y += 7) {
        // A column of pixels 5 mm from the paper's edge, looked at in every seventh row. Anything
        // that runs out of the layout to the left would darken it.
        ASSERT_GT(page.At(px(5), y), 200) << "the left margin is not white at " << y;
    }
}

// The ink of every digit in a grid, rendered, lies centred in its cell
// within 2 % of the cell's side: the givens in bold on a puzzle page, and
// the answer's own digits in grey on the key.
TEST_F(Cli, SheetDigitsAreCentredInTheirCellsByTheirInk) {
    if (!HasTool("pdftoppm")) {
        GTEST_SKIP() << "pdftoppm missing (Debian package poppler-utils)";
    }
    const Result sheet = Run("digitgen sheet " DIGIT_SOURCE_DIR
                             "/puzzles/medium-01.txt --per-page 1 --answers --out s.pdf");
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    // One puzzle at one to a page gives two pages, the puzzle and its key. The key's grid follows
    // another layout, and it is rendered at three times the resolution.
    const struct {
        int page;
        int dpi;
        digitgen::PageRect grid;
    } cases[] = {
        {1, 200, digitgen::GridRect({digitgen::Paper::A4, 1}, 0)},
        {2, 600, digitgen::GridRect({digitgen::Paper::A4, digitgen::AnswersPerPage, true}, 0)},
    };
    for (const auto& grid : cases) {
        SCOPED_TRACE("page " + std::to_string(grid.page));
        // Not rounded, unlike its namesake in the test above: the tolerance is a small part of a
        // cell, and rounding would use up some of it.
        auto px = [&](double mm) { return mm * grid.dpi / 25.4; };
        // Only the grid is rendered: -x and -y give its top-left pixel.
        const int left = static_cast<int>(px(grid.grid.left)) - 10;
        const int top = static_cast<int>(px(grid.grid.top)) - 10;
        // Ten pixels more on each side, to match the ten taken off the left and the top. All of
        // the grid is then inside the picture even after the cut to whole pixels.
        const int side = static_cast<int>(px(grid.grid.width)) + 20;
        const std::string page = std::to_string(grid.page);
        // With -singlefile the picture is called grid.pgm, without a page number. The second round
        // therefore overwrites the first, and both are read under one name.
        ASSERT_EQ(
            Run("pdftoppm -gray -r " + std::to_string(grid.dpi) + " -f " + page + " -l " + page +
                " -x " + std::to_string(left) + " -y " + std::to_string(top) + " -W " +
                std::to_string(side) + " -H " + std::to_string(side) + " -singlefile s.pdf grid")
                .exitCode,
            0);
        const Page image = ReadPgm(work_ / "grid.pgm");
        const double cell = px(grid.grid.width) / 9;
        // Half the thick line's width and two pixels more are left out along each side of a cell,
        // so that no part of a line is taken for the ink of a digit.
        const double clear = px(digitgen::ThickLineMm) / 2 + 2;  // inside the lines
        int digits = 0;
        for (int index = 0; index < 81; ++index) {
            const int row = index / 9;
            const int column = index % 9;
            // The picture starts at pixel left of the page, so that is taken off to get from the
            // page's coordinates to the picture's.
            const double cellLeft = px(grid.grid.left) - left + column * cell;
            const double cellTop = px(grid.grid.top) - top + row * cell;
            // The box around the ink starts out inside out, so the first dark pixel sets all four
            // sides. If xMax is still -1 afterwards, the cell is empty.
            int xMin = image.width;
            int xMax = -1;
            int yMin = image.height;
            int yMax = -1;
            for (int y = static_cast<int>(cellTop + clear); y < cellTop + cell - clear; ++y) {
                for (int x = static_cast<int>(cellLeft + clear); x < cellLeft + cell - clear; ++x) {
                    // Lighter than the middle value of 128 used for the lines, so that the grey
                    // digits of the key count as ink too.
                    if (image.At(x, y) < 192) {
                        xMin = std::min(xMin, x);
                        xMax = std::max(xMax, x);
                        yMin = std::min(yMin, y);
                        yMax = std::max(yMax, y);
                    }
                }
            }
            if (xMax < 0) {
                continue;
            }
            ++digits;
            // A pixel covers the space from x to x + 1, so the ink ends at xMax + 1. Ink in the
            // pixels 10 to 19 has its middle at 15, not at 14.5.
            const double x = (xMin + xMax + 1) / 2.0 - (cellLeft + cell / 2);
            const double y = (yMin + yMax + 1) / 2.0 - (cellTop + cell / 2);
            EXPECT_LE(std::abs(x), cell * 0.02) << "cell " << index << " across";
            EXPECT_LE(std::abs(y), cell * 0.02) << "cell " << index << " down";
        }
        // Empty cells are passed over, so a blank picture would go through the loop without a
        // complaint. On the key each of the 81 cells must hold a digit.
        EXPECT_GE(digits, grid.page == 1 ? 17 : 81);
    }
}

// A word of a PDF page as pdftotext -bbox gives it, in millimetres from
// the page's top-left corner.
struct Word {
    int page = 0;  // 1 for the first
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    std::string text;
};

// Goes line by line, counting pages at their opening tags and taking one word from each line that
// holds a word tag. That suits the output of pdftotext, and it is no general reader of HTML: the
// text of a word is kept as it is written there, with entities not decoded.
std::vector<Word> WordsOf(const std::string& html) {
    std::vector<Word> words;
    int page = 0;
    std::istringstream lines(html);
    std::string line;
    // The tool gives points, 72 to the inch, so 72 becomes 25.4 mm.
    const double mm = 25.4 / 72;
    auto number = [](const std::string& text, const std::string& name) {
        const std::size_t at = text.find(name + "=\"");
        // Skips the name, the equals sign and the opening quote. stod stops at the closing one by
        // itself. A line without that attribute gives 0.
        return at == std::string::npos ? 0.0 : std::stod(text.substr(at + name.size() + 2));
    };
    while (std::getline(lines, line)) {
        if (line.find("<page ") != std::string::npos) {
            ++page;
        }
        const std::size_t open = line.find("<word ");
        if (open == std::string::npos) {
            continue;
        }
        // The text starts after the bracket that closes the word tag itself, looked for from the
        // tag on, so one earlier in the line is not taken for it.
        const std::size_t textStart = line.find('>', open) + 1;
        words.push_back({page, number(line, "xMin") * mm, number(line, "yMin") * mm,
                         number(line, "xMax") * mm, number(line, "yMax") * mm,
                         line.substr(textStart, line.find("</word>") - textStart)});
    }
    return words;
}

// The digits that stand in the cells of a grid on a page, as one-line text.
std::string DigitsInGrid(const std::vector<Word>& words, int page, const digitgen::PageRect& grid) {
    // Dots for empty cells, as convert --to-line writes them, so that the result can be compared
    // with its output directly.
    std::string cells(81, '.');
    const double cell = grid.width / 9;
    for (const Word& word : words) {
        // The middle of the word decides its cell. The box that the tool gives is as tall as the
        // font and can reach over a cell's edge where the digit does not.
        const double x = (word.left + word.right) / 2 - grid.left;
        const double y = (word.top + word.bottom) / 2 - grid.top;
        // The test for values below 0 has to come before the division: the cast cuts towards zero,
        // so a word just left of the grid would otherwise count as in column 0.
        if (word.page != page || x < 0 || y < 0 || x >= grid.width || y >= grid.height) {
            continue;
        }
        // With cells of 20 mm, a word whose middle is 45 mm across and 25 mm down is in column 2
        // and row 1, which makes 1 * 9 + 2 = 11.
        const auto index =
            static_cast<std::size_t>(static_cast<int>(y / cell) * 9 + static_cast<int>(x / cell));
        // Two characters in one word would mean that the tool has joined the digits of
        // neighbouring cells, and the second would be lost without this check.
        EXPECT_EQ(word.text.size(), 1U) << "'" << word.text << "' on page " << page;
        EXPECT_EQ(cells[index], '.') << "two words in one cell on page " << page;
        cells[index] = word.text[0];
    }
    return cells;
}

// The tool gives single words. Joined with one blank between them, they can be searched for
// phrases such as "Page 1 of 2", as long as the words follow each other in its output.
std::string TextOfPage(const std::vector<Word>& words, int page) {
    std::string text;
    for (const Word& word : words) {
        if (word.page == page) {
            text += word.text + " ";
        }
    }
    return text;
}

// Every puzzle of a file and of standard input, numbered, with its digits in
// their cells; the title, the name line and the page numbers on every page;
// the answers at the end; and each way to lay the puzzles out.
TEST_F(Cli, SheetPutsEveryPuzzleOnItsPageWithTheDigitsInTheirCells) {
    if (!HasTool("pdftotext") || !HasTool("pdfinfo")) {
        GTEST_SKIP() << "pdftotext or pdfinfo missing (Debian package poppler-utils)";
    }
    ASSERT_EQ(Run("digitgen make --grade medium --count 6 --seed 4 --out p").exitCode, 0);
    std::string five;  // five puzzles in one file, as make writes them to standard output
    for (int k = 1; k <= 5; ++k) {
        // A blank line goes between two puzzles but not before the first.
        five += (k == 1 ? "" : "\r\n") +
                ReadFile(work_ / "p" / ("medium-0" + std::to_string(k) + ".txt"));
    }
    WriteFile(work_ / "five.txt", five);
    const std::string sixth = ReadFile(work_ / "p" / "medium-06.txt");
    // The shell sorts the names, and the numbers in them have two digits, so the lines come in the
    // order 1 to 6 in which the sheet receives the puzzles.
    const Result lines = Run("digitgen convert --to-line p/*.txt");
    ASSERT_EQ(lines.exitCode, 0) << lines.err;
    std::vector<std::string> puzzles;  // one-line, in the order of the sheet
    std::istringstream split(lines.out);
    for (std::string line; std::getline(split, line);) {
        puzzles.push_back(line);
    }
    ASSERT_EQ(puzzles.size(), 6U);

    for (const int perPage : {1, 2, 4, 6}) {
        SCOPED_TRACE("--per-page " + std::to_string(perPage));
        // Five puzzles come from the file and the sixth from standard input, in that order, so the
        // numbering has to run on from one source to the next.
        const Result sheet =
            Run("digitgen sheet five.txt - --answers --title 'Lesson 3' "
                "--per-page " +
                    std::to_string(perPage) + " --out sheet.pdf",
                sixth);
        ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
        EXPECT_EQ(sheet.err, "");
        // Rounded up: with four to a page, (6 + 3) / 4 gives two pages. The six answers fit on one
        // page whatever the layout of the puzzles, hence the single page added below.
        const int puzzlePages = (6 + perPage - 1) / perPage;
        const int pages = puzzlePages + 1;
        EXPECT_NE(Run("pdfinfo sheet.pdf").out.find("Pages:           " + std::to_string(pages)),
                  std::string::npos);
        ASSERT_EQ(Run("pdftotext -bbox sheet.pdf words.html").exitCode, 0);
        const std::vector<Word> words = WordsOf(ReadFile(work_ / "words.html"));
        const digitgen::PageKind kind{digitgen::Paper::A4, perPage};
        for (int page = 1; page <= pages; ++page) {
            const std::string text = TextOfPage(words, page);
            EXPECT_NE(text.find("Lesson 3"), std::string::npos) << page;
            // The students' pages are counted alone, the key on its own.
            const std::string number =
                page <= puzzlePages
                    ? "Page " + std::to_string(page) + " of " + std::to_string(puzzlePages)
                    : "Key, page 1 of 1";
            EXPECT_NE(text.find(number), std::string::npos) << text;
            // Both sides are truth values: the name line must be there on the students' pages and
            // must be absent from the key.
            EXPECT_EQ(text.find("Name:") != std::string::npos, page <= puzzlePages) << page;
        }
        for (std::size_t k = 0; k < puzzles.size(); ++k) {
            // Puzzle and page are filled in order: with two to a page, the puzzle at index 4
            // stands on page 3 in slot 0.
            const int page = static_cast<int>(k) / perPage + 1;
            const int slot = static_cast<int>(k) % perPage;
            EXPECT_EQ(DigitsInGrid(words, page, digitgen::GridRect(kind, slot)), puzzles[k])
                << "puzzle " << k + 1;
            EXPECT_NE(
                TextOfPage(words, page)
                    .find("Puzzle " + std::to_string(k + 1) + " \u2014 medium, hidden single"),
                std::string::npos)
                << "puzzle " << k + 1;
        }
        // The answers: the givens and the solution, every cell filled.
        const digitgen::PageKind answers{digitgen::Paper::A4, digitgen::AnswersPerPage, true};
        for (std::size_t k = 0; k < puzzles.size(); ++k) {
            // All answers are on the last page, each in the slot of its puzzle's index.
            const std::string answer =
                DigitsInGrid(words, pages, digitgen::GridRect(answers, static_cast<int>(k)));
            EXPECT_EQ(answer.find('.'), std::string::npos) << answer;
            for (std::size_t cell = 0; cell < 81; ++cell) {
                if (puzzles[k][cell] != '.') {
                    // The answer has to belong to this puzzle: wherever the puzzle has a given,
                    // the key shows the same digit.
                    EXPECT_EQ(answer[cell], puzzles[k][cell]);
                }
            }
        }
        const std::string answerText = TextOfPage(words, pages);
        // An answer names where its puzzle came from. A source with several puzzles adds the line,
        // as in five.txt:1, while standard input, with one puzzle, goes without.
        EXPECT_NE(answerText.find("Answer 1 \u2014 five.txt:1 "), std::string::npos) << answerText;
        EXPECT_NE(answerText.find("Answer 6 \u2014 standard input "), std::string::npos)
            << answerText;
    }
}

// The options for a sheet that gives nothing away: the grade is left out of the labels and no key
// is added. The paper size is checked both in the file's data and by where the digits stand.
TEST_F(Cli, SheetForTheStudentsAndOnLetterPaper) {
    if (!HasTool("pdftotext") || !HasTool("pdfinfo")) {
        GTEST_SKIP() << "pdftotext or pdfinfo missing (Debian package poppler-utils)";
    }
    ASSERT_EQ(Run("digitgen make --count 2 --seed 5 --out p").exitCode, 0);
    const Result sheet =
        Run("digitgen sheet p/*.txt --no-grade --paper letter --per-page 1 --out s.pdf");
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_NE(Run("pdfinfo s.pdf").out.find("612 x 792 pts (letter)"), std::string::npos);
    const std::string text = Run("pdftotext s.pdf -").out;
    EXPECT_NE(text.find("Puzzle 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Sudoku"), std::string::npos) << text;  // the title when none is given
    // The title and the labels are all the text there is besides the digits, so the grade would be
    // found here if a label still held it.
    EXPECT_EQ(text.find("medium"), std::string::npos) << text;
    EXPECT_EQ(text.find("Answer"), std::string::npos) << text;

    ASSERT_EQ(Run("pdftotext -bbox s.pdf words.html").exitCode, 0);
    const std::vector<Word> words = WordsOf(ReadFile(work_ / "words.html"));
    const Result line = Run("digitgen convert --to-line p/medium-02.txt");
    const digitgen::PageKind kind{digitgen::Paper::Letter, 1};
    // With one puzzle to a page, the second stands alone on page 2. The line feed is added because
    // convert ends its line with one.
    EXPECT_EQ(DigitsInGrid(words, 2, digitgen::GridRect(kind, 0)) + "\n", line.out);
}

// The solution path beside each answer, as explain gives it.
TEST_F(Cli, SheetPutsTheSolutionPathBesideEachAnswer) {
    if (!HasTool("pdftotext")) {
        GTEST_SKIP() << "pdftotext missing (Debian package poppler-utils)";
    }
    const std::string hard = DIGIT_SOURCE_DIR "/puzzles/hard-01.txt";
    const Result sheet = Run("digitgen sheet " + hard + " --answers --steps --out s.pdf");
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    std::string text;  // the words of the answer page, one blank between
    for (const char c : Run("pdftotext -f 2 -l 2 s.pdf -").out) {
        // Line breaks fall wherever the column is full, so each run of white space becomes one
        // blank before the search. The cast is needed since isspace is undefined for the negative
        // values that bytes of UTF-8 can have as char.
        if (!std::isspace(static_cast<unsigned char>(c))) {
            text += c;
        } else if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    const Result explained = Run("digitgen explain " + hard);
    ASSERT_EQ(explained.exitCode, 0) << explained.err;
    std::istringstream lines(explained.out);
    std::string line;
    std::getline(lines, line);  // the heading: the file and its grade
    int found = 0;
    while (std::getline(lines, line)) {
        // The step's number and technique start it wherever it is wrapped.
        const std::string start = line.substr(0, line.find(':') + 1);
        // Looks for the part up to the colon, such as "1. hidden single:", and not for the whole
        // sentence.
        EXPECT_NE(text.find(start), std::string::npos) << start << "\n" << text;
        ++found;
    }
    // Without this, a path with no step at all would leave the loop nothing to check and pass.
    EXPECT_GT(found, 5);
}

// A puzzle without exactly one solution gets no answer: a line in its place
// says why, and a warning on standard error.
TEST_F(Cli, SheetGivesNoAnswerWithoutOneSolution) {
    if (!HasTool("pdftotext")) {
        GTEST_SKIP() << "pdftotext missing (Debian package poppler-utils)";
    }
    ASSERT_EQ(Run("digitgen make --count 1 --seed 5 --out p").exitCode, 0);
    const std::string many = std::string(80, '.') + "1 open";
    // Two 1s in the first row contradict each other, so no solution exists.
    const std::string none = "11" + std::string(79, '.');
    const Result sheet =
        Run("digitgen sheet p/medium-01.txt - --answers --out s.pdf", many + "\n" + none + "\n");
    // A puzzle without an answer is a warning: the sheet is written and the status stays 0.
    EXPECT_EQ(sheet.exitCode, 0);
    EXPECT_EQ(sheet.err,
              "digitgen: warning: puzzle 2 (open) has more than one solution, so it gets no "
              "answer\n"
              "digitgen: warning: puzzle 3 (standard input:2) has no solution, so it gets no "
              "answer\n");
    std::string text;  // the words, one blank between
    for (const char c : Run("pdftotext s.pdf -").out) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            text += c;
        } else if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    EXPECT_NE(text.find("Puzzle 2 has more than one solution, so it has no answer"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Puzzle 3 has no solution, so it has no answer"), std::string::npos);
    // The label on the students' page carries the finding as well, in the place where a grade
    // would stand.
    EXPECT_NE(text.find("Puzzle 2 \u2014 more than one solution"), std::string::npos);
}

// The file itself: sound by qpdf, the game's font embedded and subset, a
// Cyrillic and an accented title found as text, and the same bytes from
// two runs of the same input.
TEST_F(Cli, SheetIsASoundPdfWithItsFontEmbeddedAndTheSameEveryRun) {
    if (!HasTool("qpdf") || !HasTool("pdffonts") || !HasTool("pdftotext")) {
        GTEST_SKIP() << "qpdf or poppler-utils missing";
    }
    const std::string puzzles =
        DIGIT_SOURCE_DIR "/puzzles/medium-01.txt " DIGIT_SOURCE_DIR "/puzzles/hard-01.txt";
    for (const char* out : {"a.pdf", "b.pdf"}) {
        const Result sheet = Run("digitgen sheet " + puzzles +
                                 " --answers --steps --title 'Урок 3 — Élève' --out " + out);
        ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    }
    // Compared as whole files, so a time of creation or a random identifier written into them
    // would show here.
    EXPECT_EQ(ReadFile(work_ / "a.pdf"), ReadFile(work_ / "b.pdf"));
    const Result check = Run("qpdf --check a.pdf");
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    const Result fonts = Run("pdffonts a.pdf");
    std::istringstream rows(fonts.out);
    std::vector<std::string> embedded;
    for (std::string row; std::getline(rows, row);) {
        if (row.find("CID TrueType") != std::string::npos) {
            // The three words are the columns of pdffonts for embedded, subset and a map to
            // Unicode. The last is what lets the text be searched and copied.
            EXPECT_NE(row.find("Identity-H       yes yes yes"), std::string::npos) << row;
            EXPECT_EQ(row[6], '+') << "a subset's name: " << row;
            // The name of a subset starts with six letters and a plus sign. What follows from
            // position 7 up to the first blank is the font's own name.
            embedded.push_back(row.substr(7, row.find(' ') - 7));
        }
    }
    // Exactly these two, in this order: a third font, or one that is embedded twice, fails the
    // comparison.
    EXPECT_EQ(embedded, (std::vector<std::string>{"WineTahoma", "WineTahomaBold"})) << fonts.out;
    const std::string text = Run("pdftotext a.pdf -").out;
    EXPECT_NE(text.find("Урок 3 — Élève"), std::string::npos) << text;
    EXPECT_NE(text.find("Answers — Урок 3 — Élève"), std::string::npos) << text;
    EXPECT_LT(fs::file_size(work_ / "a.pdf"), 60000U);
}

// Every font size that a page's content stream sets (the Tf operator), in
// points, of a PDF whose streams qpdf has uncompressed.
std::vector<double> FontSizesOf(const std::string& pdf) {
    // In a content stream the size stands directly before the operator. In "/F1 9 Tf " the match
    // is at 5, the blank before the number at 3, and the text from 4 on is "9".
    std::vector<double> sizes;
    for (std::size_t at = pdf.find(" Tf "); at != std::string::npos;
         at = pdf.find(" Tf ", at + 1)) {
        const std::size_t start = pdf.rfind(' ', at - 1) + 1;
        sizes.push_back(std::stod(pdf.substr(start, at - start)));
    }
    return sizes;
}

// A hard set's key with its steps: every step is there, in one size of at
// least 8 points, long paths going on to the next page, and the grids'
// rows and columns numbered where "(4, 7)" can be found.
TEST_F(Cli, SheetStepsKeepTheirSizeAndFlowOnToTheNextPage) {
    if (!HasTool("pdftotext") || !HasTool("qpdf")) {
        GTEST_SKIP() << "pdftotext or qpdf missing (Debian packages poppler-utils, qpdf)";
    }
    // 300 hard puzzles (digitgen make --grade hard --count 300 --seed 7), one a line.
    const std::string hard = DIGIT_SOURCE_DIR "/digitgen/tests/fixtures/hard-300.txt";
    const Result sheet = Run("digitgen sheet " + hard + " --answers --steps --out s.pdf");
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    // Content streams are normally compressed, and the search for the operator needs them as plain
    // text.
    ASSERT_EQ(Run("qpdf --stream-data=uncompress s.pdf plain.pdf").exitCode, 0);
    const std::vector<double> sizes = FontSizesOf(ReadFile(work_ / "plain.pdf"));
    // Has to stop the test here: min_element of an empty list gives its end, which may not be
    // read.
    ASSERT_FALSE(sizes.empty());
    EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()), 8.0);
    // Every step of the first paths, as explain gives them, in order.
    const Result explained = Run("head -n 20 " + hard + " | digitgen explain -");
    ASSERT_EQ(explained.exitCode, 0) << explained.err;
    // Keeps the lines that begin with a number, a full stop and a blank and that hold a colon, cut
    // before the colon: "12. naked pair: ..." gives "12. naked pair". The later lines of a wrapped
    // step do not begin that way and fall out, so the two differently wrapped texts can be
    // compared.
    auto stepStarts = [](const std::string& text) {
        std::vector<std::string> starts;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t dot = line.find(". ");
            const std::size_t colon = line.find(':');
            if (dot != std::string::npos && dot > 0 && colon != std::string::npos &&
                line.find_first_not_of("0123456789") == dot) {
                starts.push_back(line.substr(0, colon));
            }
        }
        return starts;
    };
    const std::string text = Run("pdftotext s.pdf -").out;
    const std::vector<std::string> all = stepStarts(text);
    const std::vector<std::string> first = stepStarts(explained.out);
    ASSERT_GT(first.size(), 100U);
    // Needed for the next line, where a range as long as first is taken from all. If all were
    // shorter, that range would run past its end.
    ASSERT_GE(all.size(), first.size());
    // The paths follow one another in the order of the puzzles, so the steps of the first 20 are
    // the beginning of the steps of all 300.
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + first.size()), first);
    EXPECT_EQ(all.size(), 6406U);  // the steps of all 300 paths
    EXPECT_NE(text.find(", continued"), std::string::npos);
    EXPECT_NE(text.find("Page 75 of 75"), std::string::npos);
    // 300 puzzles at four to a page make 75 pages. The key comes after them with its own
    // numbering, so a number of 76 would mean that the two were counted together.
    EXPECT_EQ(text.find("Page 76"), std::string::npos);
    EXPECT_NE(text.find("Key, page 1 of "), std::string::npos);

    // The row and column numbers of the first answer, beside its cells.
    ASSERT_EQ(Run("pdftotext -bbox -f 76 -l 76 s.pdf words.html").exitCode, 0);
    const std::vector<Word> words = WordsOf(ReadFile(work_ / "words.html"));
    // The place of the first answer, taken from the function that lays out a key with steps.
    // GridRect describes the keys without them.
    const std::vector<digitgen::FlowedAnswer> flow =
        digitgen::FlowAnswers(digitgen::Paper::A4, {1}, 3);
    const digitgen::PageRect grid = flow[0].grid;
    const double cell = grid.width / 9;
    for (int k = 1; k <= 9; ++k) {
        const std::string digit = std::to_string(k);
        bool row = false;
        bool column = false;
        for (const Word& word : words) {
            const double x = (word.left + word.right) / 2;
            const double y = (word.top + word.bottom) / 2;
            // The same digit stands in many cells of the page, so all words are tried and one in
            // the right place is enough: within 5 mm to the left of the grid and at the height of
            // row k.
            row |= word.text == digit && x < grid.left && x > grid.left - 5 &&
                   y > grid.top + (k - 1) * cell && y < grid.top + k * cell;
            // The same for the columns, turned round: within 5 mm above the grid and inside the
            // width of column k.
            column |= word.text == digit && y < grid.top && y > grid.top - 5 &&
                      x > grid.left + (k - 1) * cell && x < grid.left + k * cell;
        }
        EXPECT_TRUE(row) << "row " << k;
        EXPECT_TRUE(column) << "column " << k;
    }
}

// The key alone, numbered as the key; the date on the students' line and
// as the file's date; a long title on two lines, cut with "…", within the
// margins.
TEST_F(Cli, SheetKeyAloneDateAndLongTitles) {
    if (!HasTool("pdftotext") || !HasTool("pdfinfo")) {
        GTEST_SKIP() << "pdftotext or pdfinfo missing (Debian package poppler-utils)";
    }
    const std::string puzzles = DIGIT_SOURCE_DIR "/puzzles/medium-01.txt";
    ASSERT_EQ(Run("digitgen sheet " + puzzles + " --answers-only --out key.pdf").exitCode, 0);
    const std::string key = Run("pdftotext key.pdf -").out;
    EXPECT_NE(key.find("Answers \u2014 Sudoku"), std::string::npos) << key;
    EXPECT_NE(key.find("Key, page 1 of 1"), std::string::npos) << key;
    // The name line is for students to fill in, and the key alone has no page for them.
    EXPECT_EQ(key.find("Name:"), std::string::npos) << key;
    EXPECT_NE(Run("pdfinfo key.pdf").out.find("Pages:           1\n"), std::string::npos);

    std::string title;
    for (int k = 1; k <= 40; ++k) {
        // Forty numbered words are far too many for two lines, so the title has to be cut, and the
        // last word that remains can be looked at.
        title += "word" + std::to_string(k) + " ";
    }
    const Result sheet =
        Run("digitgen sheet " + puzzles + " --date 2027-01-02 --title '" + title + "' --out s.pdf");
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_NE(Run("pdfinfo s.pdf").out.find("CreationDate:    Sat Jan  2 00:00:00 2027"),
              std::string::npos);
    ASSERT_EQ(Run("pdftotext -bbox s.pdf words.html").exitCode, 0);
    const std::vector<Word> words = WordsOf(ReadFile(work_ / "words.html"));
    // No --per-page was given, and the layout with four puzzles is the one that then applies.
    const digitgen::PageRect place = digitgen::TitleRect({digitgen::Paper::A4, 4});
    std::vector<double> lines;  // the tops of the title's lines
    std::string last;
    for (const Word& word : words) {
        if (word.top < place.top + place.height) {
            // The hundredth of a millimetre allows for the rounding of the numbers that pdftotext
            // prints.
            EXPECT_LE(word.right, place.left + place.width + 0.01) << word.text;
            EXPECT_GE(word.left, place.left - 0.01) << word.text;
            // Words on one line share their top to within a millimetre, so a larger difference
            // starts a new line.
            if (lines.empty() || std::abs(lines.back() - word.top) > 1) {
                lines.push_back(word.top);
            }
            last = word.text;
        }
    }
    EXPECT_EQ(lines.size(), 2U);
    // The words come in reading order, so the last one inside the title's place is the one that
    // was cut.
    EXPECT_TRUE(last.ends_with("\u2026")) << last;
    EXPECT_NE(TextOfPage(words, 1).find("Date: 2027-01-02"), std::string::npos);

    // The smallest grids still have room beside them for the whole label.
    ASSERT_EQ(
        Run("digitgen sheet " + puzzles + " --per-page 6 --paper letter --out six.pdf").exitCode,
        0);
    EXPECT_NE(Run("pdftotext six.pdf -").out.find("Puzzle 1 \u2014 medium, hidden single"),
              std::string::npos);
}

// A line that is no puzzle is named, and the sheet holds every puzzle read,
// with status 1; --strict writes nothing.
TEST_F(Cli, SheetOfAFileWithAStrayLineHoldsEveryPuzzleRead) {
    if (!HasTool("pdftotext")) {
        GTEST_SKIP() << "pdftotext missing (Debian package poppler-utils)";
    }
    const std::string puzzle = ReadFile(DIGIT_SOURCE_DIR "/puzzles/medium-01.txt");
    WriteFile(work_ / "lesson.txt", "Lesson 3\n" + puzzle + "\n" + puzzle);
    // Both runs below name the stray line in the same words; the line that follows it is what
    // differs.
    const char* const stray =
        "digitgen: lesson.txt:1: bad character 'L' at column 1, expected 1-9 or one of . 0 - * x "
        "for an empty cell (a comment line starts with '#')\n";
    const Result sheet = Run("digitgen sheet lesson.txt --out s.pdf");
    // The sheet is written and the status is still 1, so a script can notice that something was
    // left out.
    EXPECT_EQ(sheet.exitCode, 1);
    EXPECT_EQ(sheet.err, std::string(stray) +
                             "digitgen: warning: s.pdf holds the 2 puzzles that were read; the "
                             "lines above are left out\n");
    const std::string text = Run("pdftotext s.pdf -").out;
    EXPECT_NE(text.find("Puzzle 2"), std::string::npos) << text;
    const Result strict = Run("digitgen sheet lesson.txt --strict --out strict.pdf");
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_EQ(strict.err, std::string(stray) +
                              "digitgen: strict.pdf: not written, since a puzzle could not "
                              "be read\n");
    EXPECT_FALSE(fs::exists(work_ / "strict.pdf"));
}

// --open hands the written file to xdg-open as one argument, whatever its
// name holds, through no shell.
TEST_F(Cli, SheetOpenHandsTheFileToTheViewer) {
    fs::create_directories(work_ / "bin");
    WriteFile(work_ / "bin" / "xdg-open",
              "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/../opened\"\n");
    // Without the right to execute it, the search along PATH would pass over this file.
    fs::permissions(work_ / "bin" / "xdg-open", fs::perms::owner_all);
    // A leading dash, a command substitution, blanks and an unmatched quote: each would change its
    // meaning if the name went through a shell or were split into words.
    const std::string name = "-a $(touch hacked) 'b.pdf";
    WriteFile(work_ / "name", name);
    // The name is read from a file inside double quotes. A shell does not expand the result of a
    // substitution again, so digitgen receives it letter for letter.
    const Result opened = Run("PATH=\"$PWD/bin:$PATH\" digitgen sheet " DIGIT_SOURCE_DIR
                              "/puzzles/medium-01.txt --open --out \"$(cat name)\"");
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    // The viewer can still be running when digitgen has ended. The test looks for its note up to
    // 100 times with a pause of 0.05 seconds, about five seconds at most.
    for (int wait = 0; wait < 100 && !fs::exists(work_ / "opened"); ++wait) {
        Run("sleep 0.05");
    }
    // One argument, holding the whole path. It starts with the folder, so the dash in the name is
    // not at the front where a program would take it for an option.
    EXPECT_EQ(ReadFile(work_ / "opened"), "1\n" + (work_ / name).string() + "\n");
    // This file would exist if the name had been run as a command anywhere on the way.
    EXPECT_FALSE(fs::exists(work_ / "hacked"));
    // With this PATH no xdg-open can be found. The program itself is given by its full path and
    // needs no search.
    const Result missing = Run("PATH=/nonexistent '" DIGITGEN_PATH "' sheet " DIGIT_SOURCE_DIR
                               "/puzzles/medium-01.txt --open --out s.pdf");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.starts_with("digitgen: s.pdf: written, but not opened: xdg-open"))
        << missing.err;
    EXPECT_TRUE(fs::exists(work_ / "s.pdf"));
}

// Three reasons to write nothing: a source that is missing, an output that is one of the sources,
// and a folder that does not exist. Each gives status 1.
TEST_F(Cli, SheetIsNotWrittenWhenAPuzzleCannotBeRead) {
    ASSERT_EQ(Run("digitgen make --count 1 --seed 2 --out p").exitCode, 0);
    const Result result = Run("digitgen sheet p/medium-01.txt missing.txt --out s.pdf");
    EXPECT_EQ(result.exitCode, 1);
    // A missing file stops the sheet even without --strict, unlike a stray line in a file that
    // could be read.
    EXPECT_EQ(result.err,
              "digitgen: missing.txt: File not found\n"
              "digitgen: s.pdf: not written, since a puzzle could not be read\n");
    EXPECT_FALSE(fs::exists(work_ / "s.pdf"));
    const std::string puzzle = ReadFile(work_ / "p" / "medium-01.txt");
    // The same file under another spelling. A comparison of the two names as text would find them
    // different and let the sheet replace the puzzle.
    const Result onItself = Run("digitgen sheet p/medium-01.txt --out p/../p/medium-01.txt");
    EXPECT_EQ(onItself.exitCode, 1);
    EXPECT_EQ(onItself.err,
              "digitgen: p/../p/medium-01.txt: not written, since it is the puzzle "
              "file p/medium-01.txt\n");
    EXPECT_EQ(ReadFile(work_ / "p" / "medium-01.txt"), puzzle);
    // sheet does not make the folder of its output, whereas make --out does.
    const Result folder = Run("digitgen sheet p/medium-01.txt --out no-folder/s.pdf");
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(folder.err.starts_with("digitgen: no-folder/s.pdf: ")) << folder.err;
}

}  // namespace
