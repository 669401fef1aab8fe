// SPDX-License-Identifier: MIT
#include "console_program.h"

#include <cstdint>
#include <exception>
#include <string>

#include "board_print.h"
#include "in_out_error.h"
#include "load_outcome.h"
#include "puzzle_reader.h"
#include "repeated_givens.h"
#include "rounds.h"

namespace digit {

namespace {

std::string CellName(int row, int column) {
    return '(' + std::to_string(row) + ',' + std::to_string(column) + ')';
}

// "Digit 2 is given twice in row 1: cells (1,1) and (1,2)": a board that
// breaks the rules is no puzzle to play, and its auto-fill would still end
// it in a win.
std::string RepeatedGivenText(const RepeatedGiven& repeated) {
    std::string unit;
    switch (repeated.unit) {
        case RuleUnit::Row:
            unit = "row " + std::to_string(repeated.firstRow);
            break;
        case RuleUnit::Column:
            unit = "column " + std::to_string(repeated.firstColumn);
            break;
        case RuleUnit::Box:
            unit = "one box";
            break;
    }
    return "Digit " + std::to_string(repeated.digit) + " is given twice in " + unit + ": cells " +
           CellName(repeated.firstRow, repeated.firstColumn) + " and " +
           CellName(repeated.secondRow, repeated.secondColumn);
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
        console.files);
    if (gameActive) {
        if (const auto repeated = FindRepeatedGiven(game.board())) {
            PutText(out, LoadFailurePrefix(FailureKind::FormatFailure));
            WriteLine(out, RepeatedGivenText(*repeated));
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
