// Puzzle fixtures for the window tests, written as files, and the few
// readings of the window that several tests share.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string_view>

namespace digitwin {
class TfrmMain;
}

namespace digitwin::test {

// The example puzzle with 40 empty cells, as 81 characters row by row,
// '0' for an empty cell.
inline constexpr std::string_view Example40 =
    "007150396"
    "501806000"
    "940000081"
    "300900067"
    "190065000"
    "060008059"
    "085071903"
    "073289010"
    "600540000";

// A solved board: digit of (row, column), both 1..9.
int SolvedDigit(int row, int column);
// The solved board with the listed cells (row, column pairs) emptied.
std::string SolvedWithout(std::initializer_list<std::pair<int, int>> emptied);

// A puzzle file of nine lines of nine numbers, 0 for a '0' cell.
QString PuzzleText(std::string_view cells81);

// Writes text into dir as name and gives the file's path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text);
QString WritePuzzle(const QTemporaryDir& dir, const QString& name, std::string_view cells81);

// The texts of the 81 board cells, row by row.
QStringList BoardTexts(const TfrmMain& form);
// The board cells as the grid must show them after ShowBoard.
QStringList ShownBoard(std::string_view cells81);

// Whether the four separator lines are black on a grab of the grid's viewport.
bool SeparatorsDrawn(const QImage& viewport);
bool SeparatorsDrawn(const TfrmMain& form);

bool PlayButtonsEnabled(const TfrmMain& form);
bool PlayButtonsDisabled(const TfrmMain& form);

// Application setup that every window test runs first.
void SetUpApplication();

}  // namespace digitwin::test
