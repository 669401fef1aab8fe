// SPDX-License-Identifier: MIT
// The board grid: a 10 x 10 string grid of 64 x 24 px cells and 1 px lines,
// row 0 and column 0 fixed headers, with the four thick box separators.
//
// Grid column c starts at x = 65 c and row r at y = 25 r of the viewport,
// so the whole table is 650 x 250 px. Once the separators have been asked
// for, they are part of the grid's own painting, so no repaint removes them.
//
// The grid shows text only: typing does not search it, so the current cell
// moves by the arrow keys and the mouse alone. For a screen reader the
// (hidden) headers are named by the digits the header cells show, and each
// board cell by its place and text, e.g. "строка 3, столбец 7: 5".
#pragma once

#include <QString>
#include <QTableWidget>

class QPainter;
class QRegion;

namespace digitwin {

class BoardGrid : public QTableWidget {
    Q_OBJECT

  public:
    static constexpr int CellCount = 10;
    static constexpr int ColumnPitch = 65;  // 64 px cell + 1 px line
    static constexpr int RowPitch = 25;     // 24 px cell + 1 px line

    explicit BoardGrid(QWidget* parent = nullptr);

    // The text of cell (column, row), 0..9 each; empty when never written.
    QString CellText(int column, int row) const;
    void SetCellText(int column, int row, const QString& text);

    // Draws the separator lines now and from then on with every paint.
    void DrawSeparators();

    void keyboardSearch(const QString& search) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The 1 px grid lines within region, in the style's grid colour.
    void PaintGridLines(QPainter& painter, const QRegion& region) const;

    bool separatorsDrawn_ = false;
};

}  // namespace digitwin
