// SPDX-License-Identifier: MIT
#include "grid_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "board_grid.h"
#include "spoken.h"

namespace digitwin {

namespace {

constexpr int BoardSize = 9;
constexpr int CellCount = BoardSize * BoardSize;

enum class CellKind { Board, RowHeader, ColumnHeader };

// One board cell or header of the table. It has no object of its own: the
// grid draws it, and the table owns it.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // row and column are the grid's, 0..9; a header has 0 for the other one.
    GridCellAccessible(BoardGrid* grid, CellKind kind, int row, int column)
        : grid_(grid), kind_(kind), row_(row), column_(column) {}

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
        switch (kind_) {
            case CellKind::RowHeader:
                return QString::fromStdString(RowHeaderName(row_));
            case CellKind::ColumnHeader:
                return QString::fromStdString(ColumnHeaderName(column_));
            case CellKind::Board:
                break;
        }
        const QString name = grid_->SpokenName(column_, row_);
        // A cell never written is empty.
        return name.isEmpty() ? QString::fromStdString(CellName(row_, column_, CellContent{}))
                              : name;
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    QRect rect() const override {
        const QRect cell = grid_->visualItemRect(grid_->item(row_, column_));
        return {grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }

    QAccessible::Role role() const override {
        switch (kind_) {
            case CellKind::RowHeader:
                return QAccessible::RowHeader;
            case CellKind::ColumnHeader:
                return QAccessible::ColumnHeader;
            case CellKind::Board:
                break;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (kind_ != CellKind::Board) {
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.selected = isSelected();
        state.focused =
            grid_->hasFocus() && grid_->CurrentRow() == row_ && grid_->CurrentColumn() == column_;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && kind_ == CellKind::Board) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    // ---- As a cell of the table ----
    bool isSelected() const override {
        return kind_ == CellKind::Board && grid_->item(row_, column_)->isSelected();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<BoardGrid> grid_;
    CellKind kind_;
    int row_;
    int column_;
};

// The grid: its children are the 81 board cells, row after row.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridAccessible(BoardGrid* grid)
        : QAccessibleWidget(grid, QAccessible::Table), grid_(grid) {}

    GridAccessible(const GridAccessible&) = delete;
    GridAccessible& operator=(const GridAccessible&) = delete;

    ~GridAccessible() override {
        for (const QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return CellCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return Cell(index / BoardSize + 1, index % BoardSize + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface()
                             : nullptr;
        if (cell == nullptr || child->parent() != this) {
            return -1;
        }
        return BoardChildIndex(cell->rowIndex() + 1, cell->columnIndex() + 1);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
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

    // ---- As a table ----
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= BoardSize || column < 0 || column >= BoardSize) {
            return nullptr;
        }
        return Cell(row + 1, column + 1);
    }
    QString columnDescription(int column) const override {
        return QString::fromStdString(ColumnHeaderName(column + 1));
    }
    QString rowDescription(int row) const override {
        return QString::fromStdString(RowHeaderName(row + 1));
    }
    int columnCount() const override { return BoardSize; }
    int rowCount() const override { return BoardSize; }

    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> selected;
        for (const QModelIndex& index : grid_->selectionModel()->selectedIndexes()) {
            if (index.row() > 0 && index.column() > 0) {
                selected.append(Cell(index.row(), index.column()));
            }
        }
        return selected;
    }
    // One cell at a time can be selected, never a whole row or column.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

    // Board cell (row, column) and the headers, 1..9, made when first asked for.
    QAccessibleInterface* Cell(int row, int column) const {
        return Made(BoardChildIndex(row, column), CellKind::Board, row, column);
    }
    QAccessibleInterface* RowHeader(int row) const {
        return Made(CellCount + row - 1, CellKind::RowHeader, row, 0);
    }
    QAccessibleInterface* ColumnHeader(int column) const {
        return Made(CellCount + BoardSize + column - 1, CellKind::ColumnHeader, 0, column);
    }

  private:
    QAccessibleInterface* Made(int slot, CellKind kind, int row, int column) const {
        QAccessible::Id& id = ids_[static_cast<std::size_t>(slot)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new GridCellAccessible(grid_, kind, row, column));
        }
        return QAccessible::accessibleInterface(id);
    }

    BoardGrid* grid_;
    // The cells, then the row headers, then the column headers; 0 until made.
    mutable std::array<QAccessible::Id, CellCount + 2 * BoardSize> ids_{};
};

QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
    const auto* table = dynamic_cast<const GridAccessible*>(parent());
    if (table == nullptr) {
        return {};
    }
    return {table->ColumnHeader(column_)};
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const {
    const auto* table = dynamic_cast<const GridAccessible*>(parent());
    if (table == nullptr) {
        return {};
    }
    return {table->RowHeader(row_)};
}

QAccessibleInterface* MakeGridAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(BoardGrid::staticMetaObject.className())) {
        if (auto* grid = qobject_cast<BoardGrid*>(object)) {
            return new GridAccessible(grid);
        }
    }
    return nullptr;
}

}  // namespace

void InstallGridAccessibility() {
    QAccessible::installFactory(MakeGridAccessible);
}

}  // namespace digitwin
