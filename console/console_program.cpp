// SPDX-License-Identifier: MIT
#include "console_program.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "board_print.h"
#include "contract.h"
#include "in_out_error.h"
#include "load_outcome.h"
#include "puzzle_reader.h"
#include "repeated_givens.h"
#include "rounds.h"

namespace digit {

namespace {

// "Digit 2 is given twice in row 1: cells (1,1) and (1,2)": a board that
// breaks the rules is no puzzle to play, and its auto-fill would still end
// it in a win. The line is made in place: its digits, rows and columns are
// 1..9, one character each, so it never needs more than a small array.
void WriteRepeatedGiven(ConsoleOutput& out, const RepeatedGiven& repeated) {
    std::array<char, 64> line{};
    std::size_t length = 0;
    const auto put = [&line, &length](std::string_view text) {
        DIGIT_ASSERT(length + text.size() <= line.size());
        std::copy(text.begin(), text.end(), line.begin() + static_cast<std::ptrdiff_t>(length));
        length += text.size();
    };
    const auto putDigit = [&line, &length](int value) {
        DIGIT_ASSERT(value >= 1 && value <= 9 && length < line.size());
        line[length++] = static_cast<char>('0' + value);
    };
    const auto putCell = [&put, &putDigit](int row, int column) {
        put("(");
        putDigit(row);
        put(",");
        putDigit(column);
        put(")");
    };
    put("Digit ");
    putDigit(repeated.digit);
    put(" is given twice in ");
    switch (repeated.unit) {
        case RuleUnit::Row:
            put("row ");
            putDigit(repeated.firstRow);
            break;
        case RuleUnit::Column:
            put("column ");
            putDigit(repeated.firstColumn);
            break;
        case RuleUnit::Box:
            put("one box");
            break;
    }
    put(": cells ");
    putCell(repeated.firstRow, repeated.firstColumn);
    put(" and ");
    putCell(repeated.secondRow, repeated.secondColumn);
    WriteLine(out, {line.data(), length});
}

void WaitForEnter(Console& console) {
    Flush(console.output);
    SkipLine(console.input);
}

// Plays the loaded puzzle. Any error, such as a non-number typed at a move
// prompt, ends the game with one line instead of the end line.
void PlayGuarded(Console& console, GameState& game, bool& gameActive, std::int8_t& lastMove) {
    try {
        PrintBoard(console.output, game.board());
        RunRounds(console, game, gameActive, lastMove);
    } catch (...) {
        const ErrorDescription error = DescribeError(std::current_exception());
        PutText(console.output, "Something wrong! Exception ");
        PutText(console.output, error.kindName);
        PutText(console.output, ": ");
        WriteLine(console.output, error.message);
    }
}

}  // namespace

int RunConsoleProgram(std::span<const std::string> arguments, Console& console) {
    ConsoleOutput& out = console.output;
    if (arguments.size() != 1) {
        WriteLine(out, "The program needs one parameter - FileName conteining sudoku matrix");
        WaitForEnter(console);
        Flush(out);
        return 0;
    }

    GameState game;
    bool gameActive = false;
    std::int8_t lastMove = 0;
    const std::string& path = arguments.front();

    LoadPuzzle(
        path, game, gameActive,
        [&out](FailureKind kind, const std::string& kindName, const std::string& message) {
            PutText(out, LoadFailurePrefix(kind));
            PutText(out, kindName);
            PutText(out, ": ");
            WriteLine(out, message);
        },
        console.files, console.input);
    if (gameActive) {
        if (const auto repeated = FindRepeatedGiven(game.board())) {
            PutText(out, LoadFailurePrefix(FailureKind::FormatFailure));
            WriteRepeatedGiven(out, *repeated);
            gameActive = false;
        }
    }
    if (LoadStartsGame(game, gameActive)) {
        PlayGuarded(console, game, gameActive, lastMove);
    }

    PutText(out, "\r\nPress ENTER...");
    WaitForEnter(console);
    Flush(out);
    return 0;
}

}  // namespace digit
