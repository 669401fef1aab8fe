// SPDX-License-Identifier: MIT
// The board grid StGr1, a control of its own (window class TStringGrid):
// 10 x 10 cells of 64 x 24 px with 1 px lines at 96 dpi, row 0 and column 0
// fixed header cells in the button-face colour, and the four thick
// separators between the boxes.
//
// Grid column c starts at x = 65 c and row r at y = 25 r of the client area,
// scaled with the window's DPI, so the table is 650 x 250 px at 96 dpi. Each
// text is painted 2 px right of and below its cell's corner, clipped to the
// cell. Once the separators have been asked for, they are also part of the
// grid's own painting, so no repaint removes them for longer than it takes.
//
// The user selects a board cell (1..9, 1..9) with the arrow keys or the
// mouse; nothing is edited or resized, and typing does nothing. Each cell
// also has the name a screen reader says for it, given by its writer; the
// grid answers WM_GETOBJECT with an accessible table of those names and the
// cells' texts (grid_accessible.h), which is also how another program reads
// what the grid shows.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "dpi_scale.h"
#include "grid_accessible.h"
#include "handles.h"
#include "window_layout.h"

namespace digitwin::win32 {

class StringGrid {
  public:
    static constexpr int CellCount = layout::Grid.cellCount;
    static constexpr int ColumnPitch = layout::Grid.columnPitch;  // 64 px cell + 1 px line
    static constexpr int RowPitch = layout::Grid.rowPitch;        // 24 px cell + 1 px line

    // Registers the window class once per process; false when the system
    // refused it.
    [[nodiscard]] static bool Register(HINSTANCE instance);
    // The grid behind a window of the class, or nullptr.
    static StringGrid* Of(HWND window);

    StringGrid(const StringGrid&) = delete;
    StringGrid& operator=(const StringGrid&) = delete;

    HWND Handle() const { return window_; }

    const std::wstring& CellText(int column, int row) const;
    // Writes a cell's text and its spoken name; repaints the cell and tells
    // a screen reader when the name changed.
    void SetCellText(int column, int row, std::wstring text, std::wstring spokenName);
    // The spoken name of cell (column, row), 0..9 each.
    const std::wstring& SpokenName(int column, int row) const;

    // Draws the separator lines now and from then on with every paint.
    void DrawSeparators();
    // The DPI the grid is laid out for; the font comes with WM_SETFONT.
    void SetScale(DpiScale scale);

    // The selected board cell; Select clamps to 1..9 each.
    void Select(int column, int row);
    // Tells a screen reader that the selected cell has the focus, so that it
    // says it again.
    void NotifyFocus() const;
    int SelectedColumn() const { return selectedColumn_; }
    int SelectedRow() const { return selectedRow_; }
    // Cell (column, row) in the grid's client coordinates.
    RECT CellRect(int column, int row) const;

  private:
    explicit StringGrid(HWND window) : window_(window) {}
    ~StringGrid();

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Paint(HDC dc, const RECT& dirty) const;
    // Paint through a bitmap of the grid's size, copied to dc at once.
    void PaintBuffered(HDC dc, const RECT& dirty) const;
    void PaintSeparators(HDC dc) const;
    bool MoveByKey(WPARAM key);
    // Selects the board cell under at, in client coordinates, if any.
    void SelectAt(POINT at);
    // The answer to WM_GETOBJECT for the table, or none without the
    // accessibility DLLs.
    std::optional<LRESULT> AccessibleTable(WPARAM wParam);
    void InvalidateCell(int column, int row) const;

    HWND window_;
    DpiScale scale_;
    HFONT font_ = nullptr;                                                 // not owned
    std::array<std::array<std::wstring, CellCount>, CellCount> texts_{};   // [row][column]
    std::array<std::array<std::wstring, CellCount>, CellCount> spoken_{};  // [row][column]
    int selectedColumn_ = 1;
    int selectedRow_ = 1;
    bool separatorsDrawn_ = false;
    ComPtr<GridAccessible> accessible_;  // made on the first WM_GETOBJECT
};

// The child ID of cell (column, row) in the accessible table, 0..9 each:
// the board cells 1..81, row after row, then the header row's cells
// (column 0..9, the corner first) 82..91, then the header column's below
// the corner, 92..100.
inline constexpr int BoardCellCount = 81;
inline constexpr int ChildCount = 100;
inline int CellChildId(int column, int row) {
    if (row == 0) {
        return BoardCellCount + 1 + column;
    }
    if (column == 0) {
        return BoardCellCount + 10 + row;
    }
    return (row - 1) * 9 + column;
}

// The cell of child 1..100, the inverse of CellChildId.
struct GridCell {
    int column, row;
};
inline GridCell CellOfChild(int child) {
    if (child <= BoardCellCount) {
        return {(child - 1) % 9 + 1, (child - 1) / 9 + 1};
    }
    if (child <= BoardCellCount + 10) {
        return {child - BoardCellCount - 1, 0};
    }
    return {0, child - BoardCellCount - 10};
}

}  // namespace digitwin::win32
