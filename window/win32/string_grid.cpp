// SPDX-License-Identifier: MIT
#include "string_grid.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "control_ids.h"
#include "grid_accessible.h"
#include "late_libraries.h"

namespace digitwin::win32 {

namespace {

// Pixels at 96 dpi; Paint scales it.
constexpr int TextOffset = 2;
// Index 0 is the header row or column, so the selectable cells run from 1 to 9.
constexpr int FirstBoardCell = 1;
constexpr int LastBoardCell = 9;

bool IsCell(int column, int row) {
    return column >= 0 && column < StringGrid::CellCount && row >= 0 && row < StringGrid::CellCount;
}

const std::wstring& NoText() {
    // CellText and SpokenName return references, so the empty answer needs a string that outlives
    // the call.
    static const std::wstring empty;
    return empty;
}

// The four separators as the filled rectangles of their pens centred on
// the grid lines, in drawing order (see window_layout.h), scaled.
std::array<RECT, 4> SeparatorRects(DpiScale scale) {
    const layout::Separators& lines = layout::BoxSeparators;
    const int top = scale(StringGrid::RowPitch * lines.from);
    const int bottom = scale(StringGrid::RowPitch * lines.to);
    const int left = scale(StringGrid::ColumnPitch * lines.from);
    const int right = scale(StringGrid::ColumnPitch * lines.to);
    const int width = scale.Line(lines.penWidth);
    // The line is centred on x: a width of 3 gives before = 1 and covers x - 1 to x + 1. An even
    // width puts the odd pixel before the line: 2 covers x - 1 and x.
    const int before = width / 2;
    // FillRect leaves out the right and bottom edges, so the 1 added to the far end makes the line
    // include its last pixel.
    auto vertical = [&](int x) { return RECT{x - before, top, x - before + width, bottom + 1}; };
    auto horizontal = [&](int y) { return RECT{left, y - before, right + 1, y - before + width}; };
    return {vertical(scale(StringGrid::ColumnPitch * lines.boxLines[0])),
            vertical(scale(StringGrid::ColumnPitch * lines.boxLines[1])),
            horizontal(scale(StringGrid::RowPitch * lines.boxLines[0])),
            horizontal(scale(StringGrid::RowPitch * lines.boxLines[1]))};
}

}  // namespace

bool StringGrid::Register(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Makes the system send WM_LBUTTONDBLCLK, which HandleMessage treats like a first press. No
    // background brush is set, as Paint fills the whole client area.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = StringGridClass;
    // A class already registered counts as success, so calling this again does no harm.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

StringGrid* StringGrid::Of(HWND window) {
    wchar_t className[32] = {};
    // The class is checked before the user data is read, because another class may keep something
    // else there. A name too long for the buffer is cut and does not match. The answer is also
    // null before WM_NCCREATE and once WM_NCDESTROY has cleared the pointer.
    if (window == nullptr || GetClassNameW(window, className, 32) == 0 ||
        std::wstring_view(className) != StringGridClass) {
        return nullptr;
    }
    return reinterpret_cast<StringGrid*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

StringGrid::~StringGrid() {
    // A screen reader may hold the table longer than the grid lives.
    if (accessible_) {
        accessible_->Disconnect();
    }
}

const std::wstring& StringGrid::CellText(int column, int row) const {
    // Headers count as cells here, so 0 to 9 is accepted for both; anything else gives an empty
    // text. The arrays are indexed row first, the parameters come column first.
    return IsCell(column, row) ? texts_[row][column] : NoText();
}

const std::wstring& StringGrid::SpokenName(int column, int row) const {
    return IsCell(column, row) ? spoken_[row][column] : NoText();
}

void StringGrid::SetCellText(int column, int row, std::wstring text, std::wstring spokenName) {
    if (!IsCell(column, row)) {
        return;
    }
    // Text and spoken name are compared separately: a new text repaints the cell, a new name
    // raises the event, and writing the same pair again does neither.
    if (texts_[row][column] != text) {
        texts_[row][column] = std::move(text);
        InvalidateCell(column, row);
    }
    if (spoken_[row][column] != spokenName) {
        // Stored before the event is raised, so that a reader asking in answer to it gets the new
        // name.
        spoken_[row][column] = std::move(spokenName);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, CellChildId(column, row));
    }
}

void StringGrid::DrawSeparators() {
    // Set first, so that the lines still come with the next paint when no device context can be
    // had now.
    separatorsDrawn_ = true;
    const WindowDc dc(window_);
    if (dc) {
        PaintSeparators(dc.Get());
    }
}

void StringGrid::SetScale(DpiScale scale) {
    scale_ = scale;
    InvalidateRect(window_, nullptr, FALSE);
}

RECT StringGrid::CellRect(int column, int row) const {
    // The edges are scaled from the table's origin, not added up cell by cell, so rounding does
    // not build up across the columns. At 96 dpi, column 2 of row 1 runs from x 130 to 194 and
    // from y 25 to 49, right and bottom excluded: 64 x 24 pixels, with one left over as the line.
    const int line = scale_.Line(1);
    return RECT{scale_(ColumnPitch * column), scale_(RowPitch * row),
                scale_(ColumnPitch * (column + 1)) - line, scale_(RowPitch * (row + 1)) - line};
}

void StringGrid::InvalidateCell(int column, int row) const {
    // A hidden grid is painted whole when it is shown: the texts the form
    // sets before the window first shows cost no call to the system each.
    if (IsWindowVisible(window_) == FALSE) {
        return;
    }
    const RECT cell = CellRect(column, row);
    InvalidateRect(window_, &cell, FALSE);
}

void StringGrid::Select(int column, int row) {
    // MoveByKey relies on this clamp: it may step to 0 or 10, and the selection then stays on the
    // board's edge.
    column = std::clamp(column, FirstBoardCell, LastBoardCell);
    row = std::clamp(row, FirstBoardCell, LastBoardCell);
    if (column == selectedColumn_ && row == selectedRow_) {
        return;
    }
    // The old cell must be invalidated while the fields still name it; the new one follows after
    // the change. The events come last, when the selection they report is in place.
    InvalidateCell(selectedColumn_, selectedRow_);
    selectedColumn_ = column;
    selectedRow_ = row;
    InvalidateCell(column, row);
    const LONG child = CellChildId(column, row);
    NotifyWinEvent(EVENT_OBJECT_SELECTION, window_, OBJID_CLIENT, child);
    // A reader follows focus events, so a selection changed while another control has the focus
    // must not raise one.
    if (GetFocus() == window_) {
        NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, child);
    }
}

void StringGrid::NotifyFocus() const {
    NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT,
                   CellChildId(selectedColumn_, selectedRow_));
}

bool StringGrid::MoveByKey(WPARAM key) {
    // A negative value means the key was down when this message was queued.
    const bool control = GetKeyState(VK_CONTROL) < 0;
    int column = selectedColumn_;
    int row = selectedRow_;
    switch (key) {
        case VK_LEFT:
            --column;
            break;
        case VK_RIGHT:
            ++column;
            break;
        case VK_UP:
            --row;
            break;
        case VK_DOWN:
            ++row;
            break;
        case VK_HOME:
            column = FirstBoardCell;
            // From column 5 of row 4, Home goes to column 1 of row 4 and Ctrl+Home to column 1 of
            // row 1. End mirrors this towards column 9 and row 9.
            row = control ? FirstBoardCell : row;
            break;
        case VK_END:
            column = LastBoardCell;
            row = control ? LastBoardCell : row;
            break;
        case VK_PRIOR:
            row = FirstBoardCell;
            break;
        case VK_NEXT:
            row = LastBoardCell;
            break;
        default:
            return false;
    }
    Select(column, row);
    // True even when the clamp left the selection where it was: the key is used up at the edge as
    // well.
    return true;
}

void StringGrid::PaintSeparators(HDC dc) const {
    auto* const black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    for (const RECT& rect : SeparatorRects(scale_)) {
        FillRect(dc, &rect, black);
    }
}

void StringGrid::Paint(HDC dc, const RECT& dirty) const {
    RECT client{};
    GetClientRect(window_, &client);
    // Painted in layers: window colour, line colour over the table, then the cells, which leave
    // the lines showing between them. These two fills ignore dirty and also cover cells the loop
    // then skips, which is why PaintBuffered copies just the dirty part.
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    // The lines are what lies between the cells.
    const RECT table{0, 0, scale_(ColumnPitch * CellCount), scale_(RowPitch * CellCount)};
    FillRect(dc, &table, GetSysColorBrush(COLOR_BTNSHADOW));

    // Until WM_SETFONT brings a font, the system's default one is used.
    const SelectedObject font(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    const bool focused = GetFocus() == window_;
    for (int row = 0; row < CellCount; ++row) {
        for (int column = 0; column < CellCount; ++column) {
            const RECT cell = CellRect(column, row);
            RECT overlap{};
            if (IntersectRect(&overlap, &cell, &dirty) == FALSE) {
                continue;
            }
            const bool fixed = row == 0 || column == 0;
            const bool selected = column == selectedColumn_ && row == selectedRow_;
            int background = COLOR_WINDOW;
            int foreground = COLOR_WINDOWTEXT;
            if (fixed) {
                background = COLOR_BTNFACE;
                foreground = COLOR_BTNTEXT;
            } else if (selected) {
                background = COLOR_HIGHLIGHT;
                foreground = COLOR_HIGHLIGHTTEXT;
            }
            FillRect(dc, &cell, GetSysColorBrush(background));
            const std::wstring& text = texts_[row][column];
            if (!text.empty()) {
                SetTextColor(dc, GetSysColor(foreground));
                // Keeping the cell's right and bottom edges clips a long text at the cell instead
                // of letting it run into the next one.
                RECT textRect = cell;
                textRect.left += scale_(TextOffset);
                textRect.top += scale_(TextOffset);
                DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
                          DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            }
            if (selected && focused && !fixed) {
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                // DrawFocusRect inverts pixels, so a second call on the same place would remove
                // the frame. The cell has just been filled afresh, so the frame always appears.
                DrawFocusRect(dc, &cell);
            }
        }
    }
    // The separators are wider than the lines they are centred on and reach into the cells, so
    // they must be painted after them.
    if (separatorsDrawn_) {
        PaintSeparators(dc);
    }
}

void StringGrid::PaintBuffered(HDC dc, const RECT& dirty) const {
    RECT client{};
    GetClientRect(window_, &client);
    // Painted off screen and copied at once, so nothing flickers; where the
    // system has no memory for the copy, painted on the screen directly.
    const UniqueMemoryDc memory(CreateCompatibleDC(dc));
    // Made to match dc and not the memory context, which starts out with a monochrome bitmap and
    // would give a black and white copy.
    const UniqueBitmap bitmap(memory ? CreateCompatibleBitmap(dc, client.right, client.bottom)
                                     : nullptr);
    if (!bitmap) {
        Paint(dc, dirty);
        return;
    }
    // Declared after the context and the bitmap, so it is destroyed before both; a bitmap cannot
    // be deleted while it is selected into a context.
    const SelectedObject selected(memory.Get(), bitmap.Get());
    Paint(memory.Get(), dirty);
    BitBlt(dc, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top,
           memory.Get(), dirty.left, dirty.top, SRCCOPY);
}

void StringGrid::SelectAt(POINT at) {
    for (int row = FirstBoardCell; row <= LastBoardCell; ++row) {
        for (int column = FirstBoardCell; column <= LastBoardCell; ++column) {
            // Uses the same rectangles as Paint, so a click hits what is shown at any scale. At 96
            // dpi the point (140, 30) selects column 2 of row 1, while x = 194 is on a line and
            // selects nothing, as do the headers.
            const RECT cell = CellRect(column, row);
            if (PtInRect(&cell, at) != FALSE) {
                Select(column, row);
            }
        }
    }
}

std::optional<LRESULT> StringGrid::AccessibleTable(WPARAM wParam) {
    // Without the accessibility DLLs the grid has no object.
    const AccessibilityFunctions* const late = AccessibilityLibraries();
    if (late == nullptr) {
        return std::nullopt;
    }
    // Made once and kept, so later requests get the same object and the destructor can disconnect
    // it.
    if (!accessible_) {
        accessible_ = ComPtr<GridAccessible>(new GridAccessible(*this));
    }
    return late->lresultFromObject(IID_IAccessible, wParam, accessible_.Get());
}

LRESULT CALLBACK StringGrid::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // The window owns its grid from here until WM_NCDESTROY deletes it. WM_NCCREATE then goes
        // on through HandleMessage to DefWindowProcW, whose answer lets the creation continue.
        auto* const grid = new StringGrid(window);
        grid->scale_ = ScaleOfWindow(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(grid));
    }
    auto* const grid = reinterpret_cast<StringGrid*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages come before WM_NCCREATE, when there is no grid yet.
    if (grid == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // Cleared before the delete, so that neither Of nor a later message can reach the deleted
        // grid.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete grid;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return grid->HandleMessage(message, wParam, lParam);
}

LRESULT StringGrid::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            const PaintDc paint(window_);
            if (paint) {
                PaintBuffered(paint.Get(), paint.Dirty());
            }
            return 0;
        }
        case WM_ERASEBKGND:
            // Says the background is done, so the system does not clear the window before the
            // paint, which would flicker.
            return 1;
        case WM_SETFONT:
            // The font stays the sender's and must live as long as the grid uses it. The low word
            // of lParam says whether to redraw now.
            font_ = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam) != 0) {
                InvalidateRect(window_, nullptr, FALSE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_GETDLGCODE:
            // Asks a dialog's key handling to pass on arrows and characters. Tab is not asked for,
            // so it still moves to the next control.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The selected cell's focus frame comes or goes.
            InvalidateCell(selectedColumn_, selectedRow_);
            if (message == WM_SETFOCUS) {
                NotifyFocus();
            }
            return 0;
        case WM_KEYDOWN:
            if (MoveByKey(wParam)) {
                return 0;
            }
            break;
        case WM_CHAR:
            return 0;  // typing neither edits nor searches
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // WM_SETFOCUS is handled inside this call and reports the old cell; Select then finds
            // the grid focused and reports the new one.
            SetFocus(window_);
            SelectAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_GETOBJECT:
            // OBJID_CLIENT is a negative 32-bit value, so just the low 32 bits are compared,
            // however a 64-bit lParam was extended.
            if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
                if (const std::optional<LRESULT> table = AccessibleTable(wParam)) {
                    return *table;
                }
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace digitwin::win32
