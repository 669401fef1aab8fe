// SPDX-License-Identifier: MIT
#include "grid_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "board_grid.h"
#include "cell_texts.h"
#include "spoken.h"

namespace digitwin {

namespace {

// Answers Qt's accessibility queries for the board by building a small tree: one interface for the
// grid and, beneath it, one for each board cell. Qt asks the factory for a grid's interface; that
// interface turns a child index, a screen point or the current cell into a row and column and
// fetches the cell's interface. A cell stores just its position and reads name, place and state
// from the live grid at each call, so nothing needs refreshing when the board changes.
constexpr int BoardSize = 9;
constexpr int CellCount = BoardSize * BoardSize;

// One board cell. It has no object of its own: the grid draws it, and the
// grid's accessible owns it.
class GridCellAccessible : public QAccessibleInterface {
  public:
    // row and column are the grid's, 1..9.
    GridCellAccessible(BoardGrid* grid, int row, int column)
        : grid_(grid), row_(row), column_(column) {}

    int Row() const { return row_; }
    int Column() const { return column_; }

    // The QPointer turns null when the grid is destroyed. The methods that read the grid use it
    // unchecked, so they count on this being true.
    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return {};
        }
        // SpokenName takes the column first, CellName the row first.
        const QString name = grid_->SpokenName(column_, row_);
        // A cell never written is empty.
        return name.isEmpty() ? QString::fromStdString(CellName(row_, column_, CellContent{}))
                              : name;
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    QRect rect() const override {
        // The table's own row 0 and column 0 are the headers, so board numbers index it unshifted.
        const QRect cell = grid_->visualItemRect(grid_->item(row_, column_));
        return {grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.selected = grid_->item(row_, column_)->isSelected();
        // The grid keeps a current cell even while another control has the focus, so both
        // conditions are needed.
        state.focused =
            grid_->hasFocus() && grid_->CurrentRow() == row_ && grid_->CurrentColumn() == column_;
        return state;
    }

  private:
    QPointer<BoardGrid> grid_;
    int row_;
    int column_;
};

// The grid: its children are the 81 board cells, row after row.
class GridAccessible : public QAccessibleWidget {
  public:
    explicit GridAccessible(BoardGrid* grid)
        : QAccessibleWidget(grid, QAccessible::Table), grid_(grid) {}

    GridAccessible(const GridAccessible&) = delete;
    GridAccessible& operator=(const GridAccessible&) = delete;

    // A cell has no QObject whose destruction would make Qt drop it, so each registered one is
    // deleted here by its id.
    ~GridAccessible() override {
        for (const QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return CellCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Index 12 gives 12 / 9 + 1 = row 2 and 12 % 9 + 1 = column 4, which BoardChildIndex turns
        // back into 12.
        return Cell(index / BoardSize + 1, index % BoardSize + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
        // A cell of another grid has a different parent and is refused.
        if (cell == nullptr || child->parent() != this) {
            return -1;
        }
        return BoardChildIndex(cell->Row(), cell->Column());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates, while indexAt expects the viewport's.
        const QModelIndex index = grid_->indexAt(grid_->viewport()->mapFromGlobal(QPoint(x, y)));
        if (!index.isValid() || index.row() < 1 || index.column() < 1) {
            return nullptr;
        }
        return Cell(index.row(), index.column());
    }
    QAccessibleInterface* focusChild() const override {
        if (!grid_->hasFocus() || grid_->CurrentRow() < 1 || grid_->CurrentColumn() < 1) {
            return nullptr;
        }
        return Cell(grid_->CurrentRow(), grid_->CurrentColumn());
    }

  private:
    // Board cell (row, column), 1..9 each, made when first asked for.
    QAccessibleInterface* Cell(int row, int column) const {
        // Registering hands the new interface to Qt's cache, and the stored id makes later calls
        // return that same object.
        QAccessible::Id& id = ids_[static_cast<std::size_t>(BoardChildIndex(row, column))];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new GridCellAccessible(grid_, row, column));
        }
        return QAccessible::accessibleInterface(id);
    }

    BoardGrid* grid_;
    mutable std::array<QAccessible::Id, CellCount> ids_{};  // 0 until made
};

QAccessibleInterface* MakeGridAccessible(const QString& className, QObject* object) {
    // Qt tries an object's class name, then its base classes' names; null lets it go on looking.
    if (className == QLatin1String(BoardGrid::staticMetaObject.className())) {
        if (auto* grid = qobject_cast<BoardGrid*>(object)) {
            return new GridAccessible(grid);
        }
    }
    return nullptr;
}

}  // namespace

void InstallGridAccessibility() {
    // Qt keeps an interface once made, so this must run before a grid is first queried.
    QAccessible::installFactory(MakeGridAccessible);
}

}  // namespace digitwin
