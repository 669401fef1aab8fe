// SPDX-License-Identifier: MIT
#include "rounds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "board_text.h"
#include "in_out_error.h"
#include "memory_source.h"

namespace digit {
namespace {

// The puzzle of the example game, before any auto-fill.
GameState ExampleGame() {
    return testing::GameFrom(testing::Example40);
}

// Appends each write, so a test sees one text however the output was split.
void Collect(void* context, const char* bytes, std::size_t size) {
    static_cast<std::string*>(context)->append(bytes, size);
}

// A console whose input is a script of answer lines and whose output is kept.
struct ScriptedConsole {
    // piece limits how many bytes one read hands over; the default is far more than any script
    // here.
    explicit ScriptedConsole(std::string script, std::size_t piece = 1 << 20)
        : memory(std::move(script), piece),
          input(std::make_unique<TextInput>(memory.Source())),
          output({Collect, &written}) {}

    Console Get() { return {*input, output}; }
    std::string Written() {
        // The input of this console is not tied to its output, so without this flush the text
        // would still sit in the buffer.
        Flush(output);
        return written;
    }

    // The order of the members matters: input is built from memory's source, so memory must come
    // first. The source and the sink point into this object, so it must stay where it was made.
    testing::MemorySource memory;
    std::unique_ptr<TextInput> input;
    std::string written;
    ConsoleOutput output;
};

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on one character after each match, so overlapping matches count too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class ConsoleRounds : public ::testing::Test {};

// The end-to-end cases play the same example from their fixture file.
TEST(ConsoleExample, EndToEndFixtureIsTheSharedOne) {
    // Opened as binary so that line ends are compared byte for byte on Windows too.
    std::ifstream file(DIGIT_E2E_FIXTURES "/example40.txt", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, testing::PuzzleFileText(testing::Example40));
}

TEST_F(ConsoleRounds, ReadAnswerOneNumberALine) {
    // Blank lines before a number are passed over, and what follows it on its line is dropped: 8
    // and 5 are never answers, and the x after 9 raises nothing.
    ScriptedConsole console("\n  \n\t\n2 8 5\n9 x\n-7\n");
    EXPECT_EQ(ReadAnswer(*console.input), 2);
    EXPECT_EQ(ReadAnswer(*console.input), 9);
    EXPECT_EQ(ReadAnswer(*console.input), -7);
    EXPECT_EQ(ReadAnswer(*console.input), 0);  // the end of the input
    EXPECT_EQ(ReadAnswer(*console.input), 0);
}

TEST_F(ConsoleRounds, BadAnswerRaisesAfterItsLine) {
    // "5a" and "1,2" begin with a digit, yet a number followed directly by another character is no
    // number. The 3 read next shows that the bad line is gone.
    for (const char* bad : {"5a rest\n3\n", "5. rest\n3\n", "abc\n3\n", "1,2\n3\n"}) {
        ScriptedConsole console(bad);
        EXPECT_THROW(ReadAnswer(*console.input), EInOutError) << bad;
        EXPECT_EQ(ReadAnswer(*console.input), 3) << bad;
    }
}

TEST_F(ConsoleRounds, AskMoveLeavesOutsideOneToNine) {
    // Cut to eight bits, 257 would be 1, and 265 and -247 would both be 9; they must count as out
    // of range all the same.
    for (const char* value : {"0", "10", "-1", "128", "255", "256", "257", "265", "-247"}) {
        GameState game = ExampleGame();
        const GameState before = game;
        // Row 0 and column 99 are no cell either, so a refusal in the output would mean the move
        // was judged before the value was seen to end the game.
        ScriptedConsole console(std::string("0\n99\n") + value + "\n");
        Console io = console.Get();
        EXPECT_EQ(AskMove(io, game), -1) << value;
        EXPECT_EQ(game.board(), before.board()) << value;
        EXPECT_EQ(Count(console.Written(), "It's impossible!"), 0) << value;
    }
}

TEST_F(ConsoleRounds, AskMoveAsksAgainAfterARefusal) {
    struct Case {
        const char* move;
        const char* why;
    };
    // 257 as a row or column would be 1 if it were cut to eight bits.
    const Case cases[] = {
        {"0\n1\n2\n", "row 0"},
        {"10\n1\n2\n", "row 10"},
        {"1\n0\n2\n", "column 0"},
        {"1\n10\n2\n", "column 10"},
        {"257\n1\n2\n", "row 257"},
        {"1\n257\n2\n", "column 257"},
        {"1\n3\n7\n", "a given, with its own digit"},
        {"1\n3\n2\n", "a given"},
        {"1\n1\n4\n", "a digit of the box only"},
        {"1\n1\n5\n", "a digit of the row"},
    };
    for (const Case& c : cases) {
        GameState game = ExampleGame();
        // The second move, 2 at (1,1), is legal, so each case sees exactly one refusal and then
        // ends.
        ScriptedConsole console(std::string(c.move) + "1\n1\n2\n");
        Console io = console.Get();
        EXPECT_EQ(AskMove(io, game), 2) << c.why;
        EXPECT_EQ(game.board()[CellIndex(1, 1)], 2) << c.why;
        const std::string written = console.Written();
        EXPECT_EQ(Count(written, "It's impossible! Try again...\r\n\r\nYour choice?\r\n"), 1)
            << c.why;
        // The answers are not echoed into the output, so the three prompts of a move stand side by
        // side, once for each try.
        EXPECT_EQ(Count(written, "row i=(1..9)?col j=(1..9)?value=(-1 to exit, 1..9)?"), 2)
            << c.why;
    }
}

// A source that notes what the program had written out when it asked for
// input; read through the output's tie, as the program reads its input.
struct PromptWatcher {
    static std::ptrdiff_t Read(void* context, char* buffer, std::size_t size, int& failure) {
        auto& self = *static_cast<PromptWatcher*>(context);
        // Takes written directly, not through Written(), whose flush would hide a prompt still
        // waiting in the buffer.
        self.writtenAtRead.push_back(self.console->written);
        return testing::MemorySource::Read(&self.lines, buffer, size, failure);
    }
    ScriptedConsole* console = nullptr;
    testing::MemorySource lines{"1\n1\n2\n", 2};  // one line a read
    std::vector<std::string> writtenAtRead{};
};

TEST_F(ConsoleRounds, PromptGoesOutBeforeTheAnswer) {
    GameState game = ExampleGame();
    ScriptedConsole console("");
    PromptWatcher watcher{&console};
    TiedInput tie{console.output, {PromptWatcher::Read, &watcher}};
    // Replaces the scripted input before Get is called, so that the Console is made from the tied
    // one.
    console.input = std::make_unique<TextInput>(FlushingBeforeEachRead(tie));
    Console io = console.Get();
    ASSERT_EQ(AskMove(io, game), 2);
    // Each answer needs a read of its own, and none may read on past its line, or a later prompt
    // would come after the wait for its answer.
    ASSERT_EQ(watcher.writtenAtRead.size(), 3U);
    EXPECT_TRUE(watcher.writtenAtRead[0].ends_with("Your choice?\r\nrow i=(1..9)?"));
    EXPECT_TRUE(watcher.writtenAtRead[1].ends_with("row i=(1..9)?col j=(1..9)?"));
    EXPECT_TRUE(watcher.writtenAtRead[2].ends_with("col j=(1..9)?value=(-1 to exit, 1..9)?"));
}

}  // namespace
}  // namespace digit
