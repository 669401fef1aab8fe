/*
 * Shows the board as a table widget whose row 0 and column 0 are headers, with thick separators
 * painted over the cells on request. The constructor fills every position with an item, and the
 * text accessors rely on that. Each item also builds its own description for screen readers from
 * its current text. Separators stay absent until DrawSeparators sets a flag; from then on each
 * paint event draws them again after the cells.
 */
#include "board_grid.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <array>

#include "cell_delegate.h"

namespace digitwin {

namespace {

// The four separators as the filled rectangles of 3 px pens centred on
// x = 260 and 455 (from y = 25 to 250) and on y = 100 and 175 (from
// x = 65 to 650), in drawing order.
constexpr int PenWidth = 3;
constexpr int TableEnd = 10;

// Pitches 4 and 7 are the left or top edges of cells 4 and 7, so the lines split cells 1 to 9 into
// threes. QRect includes both corner points: with half = 1, the line at x = 260 covers 259 to 261.
std::array<QRect, 4> SeparatorRects() {
    const int top = BoardGrid::RowPitch;
    const int bottom = BoardGrid::RowPitch * TableEnd;
    const int left = BoardGrid::ColumnPitch;
    const int right = BoardGrid::ColumnPitch * TableEnd;
    const int half = PenWidth / 2;
    auto vertical = [&](int x) { return QRect(QPoint(x - half, top), QPoint(x + half, bottom)); };
    auto horizontal = [&](int y) { return QRect(QPoint(left, y - half), QPoint(right, y + half)); };
    return {vertical(BoardGrid::ColumnPitch * 4), vertical(BoardGrid::ColumnPitch * 7),
            horizontal(BoardGrid::RowPitch * 4), horizontal(BoardGrid::RowPitch * 7)};
}

// A cell that also answers a screen reader's question for its name.
class GridItem : public QTableWidgetItem {
  public:
    GridItem(int row, int column) : row_(row), column_(column) {}

    // The text() call below asks for the display role, which takes the first branch, so it does
    // not recurse. Trimming makes a cell holding only spaces read as empty.
    QVariant data(int role) const override {
        if (role != Qt::AccessibleTextRole || row_ == 0 || column_ == 0) {
            return QTableWidgetItem::data(role);
        }
        const QString shown = text().trimmed();
        return QStringLiteral("строка %1, столбец %2: %3")
            .arg(row_)
            .arg(column_)
            .arg(shown.isEmpty() ? QStringLiteral("пусто") : shown);
    }

  private:
    int row_;
    int column_;
};

}  // namespace

BoardGrid::BoardGrid(QWidget* parent) : QTableWidget(CellCount, CellCount, parent) {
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

    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
    }
    horizontalHeader()->setDefaultSectionSize(ColumnPitch);
    verticalHeader()->setDefaultSectionSize(RowPitch);

    for (int row = 0; row < CellCount; ++row) {
        for (int column = 0; column < CellCount; ++column) {
            auto* item = new GridItem(row, column);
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

// The base class would move the current cell to one whose text starts with the typed characters;
// the empty body keeps the cursor in place.
void BoardGrid::keyboardSearch(const QString& /*search*/) {}

// Takes the column first, while item() takes the row first. Both must lie in 0 to CellCount - 1,
// since item() gives null outside the table.
QString BoardGrid::CellText(int column, int row) const {
    return item(row, column)->text();
}

void BoardGrid::SetCellText(int column, int row, const QString& text) {
    item(row, column)->setText(text);
}

void BoardGrid::DrawSeparators() {
    // Must be set before the repaint, which runs paintEvent at once; otherwise that event would
    // return without drawing the lines.
    separatorsDrawn_ = true;
    QRegion lines;
    for (const QRect& rect : SeparatorRects()) {
        lines += rect;
    }
    viewport()->repaint(lines);
}

void BoardGrid::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    if (!separatorsDrawn_) {
        return;
    }
    QPainter painter(viewport());
    for (const QRect& rect : SeparatorRects()) {
        painter.fillRect(rect, Qt::black);
    }
}

}  // namespace digitwin
