// SPDX-License-Identifier: MIT
// The printable worksheet: puzzles laid out on A4 pages as a PDF, each with
// its name and grade above it, and optionally a page of their answers.
#pragma once

#include <string>
#include <vector>

#include "game_state.h"
#include "grading.h"

namespace digitgen {

struct SheetPuzzle {
    std::string name;  // shown above the grid: the file name
    digit::Board board{};
    Assessment assessment;
};

struct SheetOptions {
    int perPage = 4;  // 2 or 4
    bool answers = false;
};

// Where things stand on a page, in millimetres from its top-left corner.
struct PageRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

inline constexpr double PageWidthMm = 210;
inline constexpr double PageHeightMm = 297;
inline constexpr int AnswersPerPage = 9;

// The grid and the title of the slot'th puzzle of a page that holds
// perPage puzzles (2, 4, or AnswersPerPage on an answer page).
PageRect GridRect(int perPage, int slot);
PageRect TitleRect(int perPage, int slot);

// Line widths of the grid: thick around the board and between the boxes.
inline constexpr double ThinLineMm = 0.25;
inline constexpr double ThickLineMm = 1.0;

// Makes the sheet's PDF in memory, making the Qt application object for the
// time it takes when there is none (on the offscreen platform unless
// QT_QPA_PLATFORM names another). On failure gives false and the reason in
// error. The caller writes the bytes as one whole file.
bool MakeSheet(const std::vector<SheetPuzzle>& puzzles, const SheetOptions& options,
               std::string& pdf, std::string& error);

}  // namespace digitgen
