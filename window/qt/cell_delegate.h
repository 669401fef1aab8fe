// SPDX-License-Identifier: MIT
// How one cell of the board grid is painted: the header cells in the
// button-face colour, the board cells on the base colour (highlighted when
// selected), each text 2 px right of and below the cell's corner, clipped
// to the cell, in the grid's font.
#pragma once

#include <QStyledItemDelegate>

namespace digitwin {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace digitwin
