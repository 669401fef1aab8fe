// SPDX-License-Identifier: MIT
#include "board_grid.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <array>

#include "cell_delegate.h"
#include "grid_accessible.h"
#include "spoken.h"

namespace digitwin {

namespace {

// The four separators as the filled rectangles of their pens, centred on
// the grid lines, in drawing order (see window_layout.h).
std::array<QRect, 4> SeparatorRects() {
    const layout::Separators& lines = layout::BoxSeparators;
    const int top = BoardGrid::RowPitch * lines.from;
    const int bottom = BoardGrid::RowPitch * lines.to;
    const int left = BoardGrid::ColumnPitch * lines.from;
    const int right = BoardGrid::ColumnPitch * lines.to;
    const int half = lines.penWidth / 2;
    auto vertical = [&](int x) { return QRect(QPoint(x - half, top), QPoint(x + half, bottom)); };
    auto horizontal = [&](int y) { return QRect(QPoint(left, y - half), QPoint(right, y + half)); };
    return {vertical(BoardGrid::ColumnPitch * lines.boxLines[0]),
            vertical(BoardGrid::ColumnPitch * lines.boxLines[1]),
            horizontal(BoardGrid::RowPitch * lines.boxLines[0]),
            horizontal(BoardGrid::RowPitch * lines.boxLines[1])};
}

}  // namespace

BoardGrid::BoardGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new CellDelegate(this));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The view keeps its 1 px between the cells but leaves the lines to
    // paintEvent, which fills them instead of stroking them one by one.
    setGridStyle(Qt::NoPen);

    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
    }
    horizontalHeader()->setDefaultSectionSize(ColumnPitch);
    verticalHeader()->setDefaultSectionSize(RowPitch);
    // The cells come once the headers are hidden, so that the view never
    // measures header texts it does not show.
    setRowCount(CellCount);
    setColumnCount(CellCount);

    for (int row = 0; row < CellCount; ++row) {
        for (int column = 0; column < CellCount; ++column) {
            auto* item = new QTableWidgetItem();
            // Header cells take no flags: they can be neither selected nor
            // reached with the cursor. Board cells are selectable, never editable.
            const bool fixed = row == 0 || column == 0;
            item->setFlags(fixed ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, item);
        }
    }
    QStringList headerNames{QString()};
    for (int n = 1; n < CellCount; ++n) {
        headerNames.append(QString::number(n));
    }
    setHorizontalHeaderLabels(headerNames);
    setVerticalHeaderLabels(headerNames);
    setCurrentCell(1, 1);
}

void BoardGrid::keyboardSearch(const QString& /*search*/) {}

void BoardGrid::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    if (!command && text.size() == 1 && text.front().isPrint() && text.front() != u' ') {
        emit CharacterTyped(currentRow(), currentColumn(), text.front());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

QString BoardGrid::CellText(int column, int row) const {
    return item(row, column)->text();
}

void BoardGrid::SetCellText(int column, int row, const QString& text) {
    item(row, column)->setText(text);
}

void BoardGrid::SetCellText(int column, int row, const QString& text, const QString& spokenName) {
    QTableWidgetItem* cell = item(row, column);
    cell->setText(text);
    if (cell->data(Qt::AccessibleTextRole).toString() == spokenName) {
        return;
    }
    cell->setData(Qt::AccessibleTextRole, spokenName);
    // One name change for each cell whose name changed, even when a command
    // changes all 81: a reader that keeps names forgets the old one, and
    // Orca drops the name changes of table cells before they reach its
    // event queue, so they never crowd out the announcement that follows.
    if (row > 0 && column > 0) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        renamed.setChild(BoardChildIndex(row, column));
        QAccessible::updateAccessibility(&renamed);
    }
}

QString BoardGrid::SpokenName(int column, int row) const {
    return item(row, column)->data(Qt::AccessibleTextRole).toString();
}

int BoardGrid::CurrentRow() const {
    return currentRow();
}

int BoardGrid::CurrentColumn() const {
    return currentColumn();
}

void BoardGrid::FocusCurrentCell() {
    if (hasFocus()) {
        TellCurrentCell();
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

void BoardGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // After the grid's own focus event, which the application sends once
    // this returns: the cell is what the screen reader says last.
    QMetaObject::invokeMethod(this, &BoardGrid::TellCurrentCell, Qt::QueuedConnection);
}

void BoardGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The table view would name the cell by its place in the 10 x 10 grid
    // with the headers; the screen reader's table is the 9 x 9 board.
    QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
    if (hasFocus()) {
        TellCurrentCell();
    }
}

void BoardGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // As currentChanged: the table view would count the cells of the headers.
    QAbstractItemView::selectionChanged(selected,  // NOLINT(bugprone-parent-virtual-call)
                                        deselected);
    TellSelection(selected.indexes().value(0), QAccessible::SelectionAdd);
    TellSelection(deselected.indexes().value(0), QAccessible::SelectionRemove);
}

void BoardGrid::TellSelection(const QModelIndex& index, QAccessible::Event change) {
    if (!index.isValid() || index.row() < 1 || index.column() < 1) {
        return;
    }
    QAccessibleEvent event(this, change);
    event.setChild(BoardChildIndex(index.row(), index.column()));
    QAccessible::updateAccessibility(&event);
}

void BoardGrid::TellCurrentCell() {
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 1 || column < 1) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(BoardChildIndex(row, column));
    QAccessible::updateAccessibility(&focus);
}

void BoardGrid::DrawSeparators() {
    separatorsDrawn_ = true;
    QRegion lines;
    for (const QRect& rect : SeparatorRects()) {
        lines += rect;
    }
    viewport()->repaint(lines);
}

void BoardGrid::PaintGridLines(QPainter& painter, const QRegion& region) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    // Each cell's line runs along its right and its bottom edge, over the
    // part of the table that is painted.
    const int tableRight = ColumnPitch * CellCount - 1;
    const int tableBottom = RowPitch * CellCount - 1;
    for (QRect dirty : region) {
        dirty.setRight(std::min(dirty.right(), tableRight));
        dirty.setBottom(std::min(dirty.bottom(), tableBottom));
        if (!dirty.isValid()) {
            continue;
        }
        for (int n = 1; n <= CellCount; ++n) {
            painter.fillRect(dirty.left(), RowPitch * n - 1, dirty.width(), 1, color);
            painter.fillRect(ColumnPitch * n - 1, dirty.top(), 1, dirty.height(), color);
        }
    }
}

void BoardGrid::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    QPainter painter(viewport());
    PaintGridLines(painter, event->region());
    if (!separatorsDrawn_) {
        return;
    }
    for (const QRect& rect : SeparatorRects()) {
        painter.fillRect(rect, Qt::black);
    }
}

}  // namespace digitwin
