// SPDX-License-Identifier: MIT
// The puzzle collections that teachers have, read line by line in the forms
// that Sudoku programs and puzzle sites write:
//   one-line puzzles   81 cells on a line, optionally followed by a blank and
//                      a name or comment;
//   nine-line grids    nine cells a line, with or without blanks between
//                      them, '|' between the boxes and rule lines of '-', '+'
//                      or '=' between the bands, as programs print them;
//   the games' files   nine lines of nine numbers separated by blanks, any
//                      number outside 1..9 an empty cell, text after the
//                      ninth number ignored, as the games themselves do;
// where a cell is 1..9 for a given or one of ". 0 - * x" for an empty cell.
// Lines that start with '#' are comments, blank lines separate puzzles, and
// a UTF-8 byte order mark at the start is skipped. Every other line is a
// problem that names its line: nothing is dropped without a word.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game_state.h"

namespace digitgen {

using LineNumber = std::int64_t;  // 1 for the first line of a source

struct CollectedPuzzle {
    digit::Board board{};
    LineNumber line = 0;                   // the line where it starts
    std::array<LineNumber, 9> rowLines{};  // the line of each row
    std::string name;                      // the text after a one-line puzzle, if any
};

// Whether c stands for a cell in the one-line and grid forms.
bool IsCellCharacter(char c);

class CollectionReader {
  public:
    using PuzzleAction = std::function<void(const CollectedPuzzle& puzzle)>;
    using ProblemAction = std::function<void(LineNumber line, const std::string& message)>;

    // Each puzzle and each problem goes to its action as soon as it is read,
    // in the order of the lines, so that a source of any size is read in
    // little memory.
    CollectionReader(PuzzleAction puzzle, ProblemAction problem);

    // The next bytes of the source, in pieces of any size.
    void Feed(std::string_view bytes);
    // The end of the source: a last line without a line end, or a grid that
    // stops short, is taken now.
    void Finish();

  private:
    struct Row {
        std::array<digit::Cell, 9> cells{};
        bool valid = false;
    };

    void TakeLine();
    void TakeRow(const Row& row);
    void EndGrid();

    PuzzleAction puzzle_;
    ProblemAction problem_;
    std::string line_;            // the start of the line being read
    std::size_t lineLength_ = 0;  // its whole length
    LineNumber lineNumber_ = 0;   // of the last line taken
    bool startOfSource_ = true;
    // The grid being read: its rows so far, any of which may have been a
    // problem that was already reported.
    CollectedPuzzle grid_;
    int gridRows_ = 0;
    bool gridBroken_ = false;
};

}  // namespace digitgen
