// SPDX-License-Identifier: MIT
// The board grid: a 10 x 10 string grid of 64 x 24 px cells and 1 px lines,
// row 0 and column 0 fixed headers, with the four thick box separators.
//
// Grid column c starts at x = 65 c and row r at y = 25 r of the viewport,
// so the whole table is 650 x 250 px. Once the separators have been asked
// for, they are part of the grid's own painting, so no repaint removes them.
//
// The grid shows text only: typing does not search it, so the current cell
// moves by the arrow keys and the mouse alone. A screen reader sees the
// board alone, 9 x 9 cells, each named by its place and what it shows in
// words (see grid_accessible.h).
#pragma once

#include <QAccessible>
#include <QString>
#include <QTableWidget>

#include "window_layout.h"

class QKeyEvent;
class QPainter;
class QRegion;

namespace digitwin {

class BoardGrid : public QTableWidget {
    Q_OBJECT

  public:
    static constexpr int CellCount = layout::Grid.cellCount;
    static constexpr int ColumnPitch = layout::Grid.columnPitch;  // 64 px cell + 1 px line
    static constexpr int RowPitch = layout::Grid.rowPitch;        // 24 px cell + 1 px line

    explicit BoardGrid(QWidget* parent = nullptr);

    // The text of cell (column, row), 0..9 each; empty when never written.
    QString CellText(int column, int row) const;
    // Writes a cell; a board cell takes the name a screen reader says for it,
    // and a screen reader is told when that name changes. Without a name the
    // cell keeps the one it had.
    void SetCellText(int column, int row, const QString& text);
    void SetCellText(int column, int row, const QString& text, const QString& spokenName);
    // The name a screen reader says for board cell (column, row), 1..9 each.
    QString SpokenName(int column, int row) const;

    // Takes the focus and tells a screen reader the current cell, also when
    // the grid had the focus already.
    void FocusCurrentCell();
    // The current cell's row and column, 1..9 each.
    int CurrentRow() const;
    int CurrentColumn() const;

    // Draws the separator lines now and from then on with every paint.
    void DrawSeparators();

    void keyboardSearch(const QString& search) override;

  signals:
    // A character typed while the grid has the focus, with the current cell
    // (row, column), 1..9 each.
    void CharacterTyped(int row, int column, QChar character);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // A character without Ctrl or Alt goes to CharacterTyped; every other
    // key moves the current cell as the table does.
    void keyPressEvent(QKeyEvent* event) override;
    // A screen reader hears the current cell when the grid gets the focus
    // and whenever the current cell moves.
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

  private:
    // The 1 px grid lines within region, in the style's grid colour.
    void PaintGridLines(QPainter& painter, const QRegion& region) const;
    void TellCurrentCell();
    // Tells a screen reader that the board cell at index was selected or
    // deselected; header cells are no cells of its table.
    void TellSelection(const QModelIndex& index, QAccessible::Event change);

    bool separatorsDrawn_ = false;
};

}  // namespace digitwin
