// SPDX-License-Identifier: MIT
// Puzzle fixtures for the window tests, written as files, and the few
// readings of the window that several tests share.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string_view>

#include "test_puzzles.h"

namespace digitwin {
class MainWindow;
}

namespace digitwin::test {

// The shared puzzles: Example40, SolvedDigit, SolvedWithout (test_puzzles.h).
using digit::testing::Example40;
using digit::testing::SolvedDigit;
using digit::testing::SolvedWithout;

// A puzzle file of nine lines of nine numbers, 0 for a '0' cell.
QString PuzzleText(std::string_view cells81);

// Writes text into dir as name and gives the file's path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text);
QString WritePuzzle(const QTemporaryDir& dir, const QString& name, std::string_view cells81);

// The texts of the 81 board cells, row by row.
QStringList BoardTexts(const MainWindow& form);
// The board cells as the grid must show them after ShowBoard.
QStringList ShownBoard(std::string_view cells81);

// Whether the four separator lines are black on a grab of the grid's viewport.
bool SeparatorsDrawn(const QImage& viewport);
bool SeparatorsDrawn(const MainWindow& form);

bool PlayButtonsEnabled(const MainWindow& form);
bool PlayButtonsDisabled(const MainWindow& form);

// Application setup that every window test runs first.
void SetUpApplication();

}  // namespace digitwin::test
