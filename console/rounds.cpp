// SPDX-License-Identifier: MIT
#include "rounds.h"

#include <algorithm>
#include <string_view>

#include "board_print.h"
#include "candidates.h"
#include "in_out_error.h"

namespace digit {

// Each round auto-fills the board, prints the hint board and, while no dead end shows and cells
// are still empty, asks for one move, which the next round's fill builds on. Answers come in
// through ReadAnswer, where the order matters: the rest of the line is dropped before CheckInput
// can throw, so a bad answer leaves the input at the start of the next line.
std::int32_t ReadAnswer(TextInput& input) {
    const std::int32_t answer = ReadNumber(input);
    SkipLine(input);
    CheckInput(input);
    return answer;
}

bool PrintHints(ConsoleOutput& out, const GameState& game) {
    HintBoard hints;
    const bool gameGoesOn = ScanHints(game, hints);
    PrintBoardFrame(out, game.board(), [&hints](int row, int column, CellField field) {
        const CellHint& hint = hints[CellIndex(row, column)];
        if (hint.hintClass == HintClass::NoHint) {
            return;  // seven blanks
        }
        // " <", the candidates right-aligned in a field of width 3, "> ".
        // A hint shows one or two candidates, or none; never more than three.
        const std::string_view candidates = hint.candidates.View().substr(0, 3);
        field[1] = '<';
        // The candidates end at index 4, just before the '>': "27" starts at 5 - 2 = 3, a single
        // digit at 4.
        std::copy(candidates.begin(), candidates.end(),
                  field.begin() + 5 - static_cast<std::ptrdiff_t>(candidates.size()));
        field[5] = '>';
    });
    return gameGoesOn;
}

std::int8_t AskMove(Console& console, GameState& game) {
    for (;;) {
        WriteLine(console.output, "Your choice?");
        PutText(console.output, "row i=(1..9)?");
        const std::int32_t row = ReadAnswer(console.input);
        PutText(console.output, "col j=(1..9)?");
        const std::int32_t column = ReadAnswer(console.input);
        PutText(console.output, "value=(-1 to exit, 1..9)?");
        const std::int32_t value = ReadAnswer(console.input);
        // The whole answer counts: 257 is out of range, not a 1 in disguise.
        if (value < 1 || value > 9) {
            // An input that has ended answers 0, so this also stops the loop when nothing is left
            // to read.
            return -1;
        }
        // Row and column arrive here unchecked: MoveAllowed has to refuse 0 or 257 before
        // PlaceDigit uses them.
        if (MoveAllowed(game.board(), game.rowSets(), game.columnSets(), game.boxSets(), row,
                        column, value)) {
            PlaceDigit(game, row, column, value);
            return static_cast<std::int8_t>(value);
        }
        WriteLine(console.output, "It's impossible! Try again...\r\n");
    }
}

void RunRounds(Console& console, GameState& game, bool& gameActive, std::int8_t& lastMove) {
    do {
        FillSingles(game);
        gameActive = PrintHints(console.output, game);
        if (gameActive && game.emptyCount() > 0) {
            // A full board skips both branches, since there is nothing left to ask.
            lastMove = AskMove(console, game);
        } else if (game.emptyCount() > 0) {
            WriteLine(console.output, "You are at a deadlock (see <  > )");
        }
    } while (game.emptyCount() > 0 && gameActive && lastMove != -1);
    PutText(console.output, "The end... ");
    WriteLine(console.output, game.emptyCount() == 0 ? "You win! :)" : "You lose! :(");
}

}  // namespace digit
