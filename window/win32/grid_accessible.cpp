// SPDX-License-Identifier: MIT
#include "grid_accessible.h"

#include <string>

#include "late_libraries.h"
#include "string_grid.h"

namespace digitwin::win32 {

namespace {

// Presents the board grid to screen readers as a table whose cells are numbered children without
// objects of their own. A request's VARIANT becomes a child number in ChildOf, then a row and
// column in CellOf, and the answer is read from the grid at that moment; nothing is cached here.
// Answers that name a cell go the other way, through CellChildId and SetChild. A client can hold
// the object while grid_ is null, so a method that needs the grid tests it first and returns
// RPC_E_DISCONNECTED.
constexpr int LastCell = StringGrid::CellCount - 1;

// The child a VARIANT names: CHILDID_SELF (0), a cell 1..100, or -1 for
// anything else.
long ChildOf(const VARIANT& child) {
    // The type is tested first, since lVal means nothing under another one. No valid child is
    // negative, so -1 can't be mistaken for one: 0 and 100 come back as they are, 101 gives -1.
    if (child.vt != VT_I4 || child.lVal < CHILDID_SELF || child.lVal > ChildCount) {
        return -1;
    }
    return child.lVal;
}

// Board cells have the first numbers, up to BoardCellCount, and the headers those after them, so a
// range test tells them apart.
bool IsBoardChild(long child) {
    return child > CHILDID_SELF && child <= BoardCellCount;
}

// Only for a cell's number: the callers have ruled out -1 and CHILDID_SELF, which have no row or
// column.
GridCell CellOf(long child) {
    return CellOfChild(static_cast<int>(child));
}

// The child beside child in direction, or -1 at the table's edge.
long Beside(long child, long direction) {
    const GridCell at = CellOf(child);
    GridCell to = at;
    switch (direction) {
        case NAVDIR_NEXT:
            // Next and previous follow the child numbers, so they run on from one row to another
            // and from the last board cell into the headers. The four directions below follow the
            // picture instead.
            return child < ChildCount ? child + 1 : -1;
        case NAVDIR_PREVIOUS:
            return child > 1 ? child - 1 : -1;
        case NAVDIR_LEFT:
            --to.column;
            break;
        case NAVDIR_RIGHT:
            ++to.column;
            break;
        case NAVDIR_UP:
            --to.row;
            break;
        case NAVDIR_DOWN:
            ++to.row;
            break;
        default:
            return -1;
    }
    // Row 0 and column 0 count as inside, so a step left from column 1 reaches the row's header;
    // one more step left gives column -1 and ends here.
    if (to.column < 0 || to.column > LastCell || to.row < 0 || to.row > LastCell) {
        return -1;
    }
    return CellChildId(to.column, to.row);
}

// Also carries roles and state flags, which MSAA returns as VT_I4 just like child numbers.
void SetChild(VARIANT* to, long child) {
    to->vt = VT_I4;
    to->lVal = child;
}

// The client frees the string. An empty text still gives a non-null string of length 0, so null
// means only that memory ran out.
HRESULT Text(const std::wstring& text, BSTR* to) {
    // The grid's object is made only once the accessibility DLLs are loaded.
    *to = AccessibilityLibraries()->sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *to != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The label just before the grid in the tab order names it.
std::wstring LabelBefore(HWND window) {
    // The previous sibling in window order, so the grid's name depends on its label being created
    // right before it. Without one the name is empty, and a caption is cut at 127 characters.
    const HWND label = GetWindow(window, GW_HWNDPREV);
    wchar_t text[128] = {};
    if (label != nullptr) {
        GetWindowTextW(label, text, 128);
    }
    std::wstring name(text);
    // "Board:" is spoken as "Board"; a caption of colons alone becomes empty.
    while (!name.empty() && name.back() == L':') {
        name.pop_back();
    }
    return name;
}

}  // namespace

// Zero says there is no type information, and the other three IDispatch methods refuse to match.
// Clients call the IAccessible methods directly.
HRESULT GridAccessible::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

HRESULT GridAccessible::GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** info) {
    *info = nullptr;
    return E_NOTIMPL;
}

HRESULT GridAccessible::GetIDsOfNames(REFIID /*id*/, LPOLESTR* /*names*/, UINT /*count*/,
                                      LCID /*locale*/, DISPID* /*ids*/) {
    return E_NOTIMPL;
}

HRESULT GridAccessible::Invoke(DISPID /*member*/, REFIID /*id*/, LCID /*locale*/, WORD /*flags*/,
                               DISPPARAMS* /*parameters*/, VARIANT* /*result*/,
                               EXCEPINFO* /*exception*/, UINT* /*argumentError*/) {
    return E_NOTIMPL;
}

// The parent is the grid's own window object (OBJID_WINDOW), not the main window: this object
// stands for the client area inside it.
HRESULT GridAccessible::get_accParent(IDispatch** parent) {
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    return AccessibilityLibraries()->accessibleObjectFromWindow(
        grid_->Handle(), static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
        reinterpret_cast<void**>(parent));
}

HRESULT GridAccessible::get_accChildCount(long* count) {
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    *count = ChildCount;
    return S_OK;
}

// For a cell, S_FALSE with a null object tells the client to keep asking this table, with the
// cell's number. CHILDID_SELF is not a child, so 0 is refused like a number out of range.
HRESULT GridAccessible::get_accChild(VARIANT child, IDispatch** object) {
    *object = nullptr;
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    // The cells are simple elements of the table, not objects of their own.
    return ChildOf(child) > 0 ? S_FALSE : E_INVALIDARG;
}

HRESULT GridAccessible::get_accName(VARIANT child, BSTR* name) {
    *name = nullptr;
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    const long id = ChildOf(child);
    if (id < 0) {
        return E_INVALIDARG;
    }
    if (id == CHILDID_SELF) {
        return Text(LabelBefore(grid_->Handle()), name);
    }
    const GridCell cell = CellOf(id);
    return Text(grid_->SpokenName(cell.column, cell.row), name);
}

HRESULT GridAccessible::get_accValue(VARIANT child, BSTR* value) {
    *value = nullptr;
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    // A cell's name already says what it holds in words; its shown text as
    // a value would be said after it, angle brackets and all.
    return ChildOf(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

// Shared by the texts the grid doesn't offer: description, help, shortcut and default action. A
// valid child gets DISP_E_MEMBERNOTFOUND, meaning no such property, while a bad one gets
// E_INVALIDARG, so clients can tell the two apart.
HRESULT GridAccessible::NoText(VARIANT child, BSTR* text) const {
    *text = nullptr;
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    return ChildOf(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT GridAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return NoText(child, description);
}

HRESULT GridAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    const long id = ChildOf(child);
    if (id < 0) {
        return E_INVALIDARG;
    }
    long kind = ROLE_SYSTEM_TABLE;
    if (id != CHILDID_SELF) {
        const GridCell cell = CellOf(id);
        // The row is tested first, so the corner cell at 0,0 counts as a column header.
        kind = cell.row == 0      ? ROLE_SYSTEM_COLUMNHEADER
               : cell.column == 0 ? ROLE_SYSTEM_ROWHEADER
                                  : ROLE_SYSTEM_CELL;
    }
    SetChild(role, kind);
    return S_OK;
}

HRESULT GridAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    const long id = ChildOf(child);
    if (id < 0) {
        return E_INVALIDARG;
    }
    const HWND window = grid_->Handle();
    // GetFocus knows only the calling thread's windows, so the answer holds only on the grid's own
    // thread.
    const bool focused = GetFocus() == window;
    long flags = STATE_SYSTEM_FOCUSABLE;
    if (id == CHILDID_SELF) {
        flags |= focused ? STATE_SYSTEM_FOCUSED : 0;
        flags |= IsWindowVisible(window) != FALSE ? 0 : STATE_SYSTEM_INVISIBLE;
    } else if (!IsBoardChild(id)) {
        // Assigned, not added, which drops the focusable flag set above.
        flags = STATE_SYSTEM_READONLY;  // a header is neither selected nor focused
    } else {
        flags |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_READONLY;
        // Cells are not windows. The selected one is reported as focused while the grid has the
        // keyboard focus, in line with what get_accFocus returns.
        if (CellChildId(grid_->SelectedColumn(), grid_->SelectedRow()) == id) {
            flags |= STATE_SYSTEM_SELECTED | (focused ? STATE_SYSTEM_FOCUSED : 0);
        }
    }
    SetChild(state, flags);
    return S_OK;
}

HRESULT GridAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return NoText(child, help);
}

HRESULT GridAccessible::get_accHelpTopic(BSTR* file, VARIANT /*child*/, long* topic) {
    *file = nullptr;
    *topic = 0;
    return grid_ == nullptr ? RPC_E_DISCONNECTED : DISP_E_MEMBERNOTFOUND;
}

HRESULT GridAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return NoText(child, shortcut);
}

HRESULT GridAccessible::get_accFocus(VARIANT* child) {
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    if (GetFocus() != grid_->Handle()) {
        // An empty VARIANT with S_FALSE says that the focus is outside the grid, which is not an
        // error.
        child->vt = VT_EMPTY;
        return S_FALSE;
    }
    // Names the selected cell rather than the table, so a screen reader follows the arrow keys
    // from cell to cell.
    SetChild(child, CellChildId(grid_->SelectedColumn(), grid_->SelectedRow()));
    return S_OK;
}

HRESULT GridAccessible::get_accSelection(VARIANT* children) {
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    // One cell is selected at a time, so a plain child number is enough and no enumerator is
    // needed.
    SetChild(children, CellChildId(grid_->SelectedColumn(), grid_->SelectedRow()));
    return S_OK;
}

HRESULT GridAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return NoText(child, action);
}

HRESULT GridAccessible::accSelect(long flags, VARIANT child) {
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    const long id = ChildOf(child);
    if (id < 0) {
        return E_INVALIDARG;
    }
    // Headers are refused before anything is changed, so a failed call moves neither focus nor
    // selection.
    if (id != CHILDID_SELF && !IsBoardChild(id)) {
        return E_INVALIDARG;  // only a board cell can be selected
    }
    if ((flags & SELFLAG_TAKEFOCUS) != 0) {
        SetFocus(grid_->Handle());
    }
    // Taking the focus selects the cell as well, because the focused cell is by definition the
    // selected one. For CHILDID_SELF only the keyboard focus moves and the selection stays.
    if (id != CHILDID_SELF && (flags & (SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS)) != 0) {
        const GridCell cell = CellOf(id);
        grid_->Select(cell.column, cell.row);
    }
    return S_OK;
}

HRESULT GridAccessible::accLocation(long* left, long* top, long* width, long* height,
                                    VARIANT child) {
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    const long id = ChildOf(child);
    if (id < 0) {
        return E_INVALIDARG;
    }
    RECT rect{};
    if (id == CHILDID_SELF) {
        GetClientRect(grid_->Handle(), &rect);
    } else {
        const GridCell cell = CellOf(id);
        rect = grid_->CellRect(cell.column, cell.row);
    }
    // Treats the rectangle as two points, its corners, and moves both from client to screen
    // coordinates. The sizes are worked out afterwards, as MSAA wants a width and height and not a
    // second corner.
    MapWindowPoints(grid_->Handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT GridAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    // Emptied first, so the error returns and the S_FALSE at an edge leave a valid VARIANT behind.
    end->vt = VT_EMPTY;
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    const long id = ChildOf(start);
    if (id < 0) {
        return E_INVALIDARG;
    }
    long to = -1;
    if (id == CHILDID_SELF) {
        // From the table itself only its first and last child can be reached; a step to a sibling
        // gives S_FALSE.
        to = direction == NAVDIR_FIRSTCHILD ? 1 : direction == NAVDIR_LASTCHILD ? ChildCount : -1;
    } else {
        to = Beside(id, direction);
    }
    if (to < 0) {
        return S_FALSE;
    }
    SetChild(end, to);
    return S_OK;
}

HRESULT GridAccessible::accHitTest(long left, long top, VARIANT* child) {
    child->vt = VT_EMPTY;
    if (grid_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    POINT at{left, top};
    // The point comes in screen coordinates, while CellRect and the client rectangle are the
    // grid's own.
    ScreenToClient(grid_->Handle(), &at);
    RECT client{};
    GetClientRect(grid_->Handle(), &client);
    if (PtInRect(&client, at) == FALSE) {
        return S_FALSE;
    }
    // The answer unless a cell is found below: a point in the client area but on no cell belongs
    // to the table.
    SetChild(child, CHILDID_SELF);
    for (int row = 0; row <= LastCell; ++row) {
        for (int column = 0; column <= LastCell; ++column) {
            const RECT cell = grid_->CellRect(column, row);
            // PtInRect leaves out the right and bottom edges. If one cell spans 0 to 20 and the
            // next 20 to 40, x = 20 is in the second only.
            if (PtInRect(&cell, at) != FALSE) {
                SetChild(child, CellChildId(column, row));
            }
        }
    }
    return S_OK;
}

// No default action for the table or its cells, in line with get_accDefaultAction; the child is
// not even looked at.
HRESULT GridAccessible::accDoDefaultAction(VARIANT /*child*/) {
    return grid_ == nullptr ? RPC_E_DISCONNECTED : DISP_E_MEMBERNOTFOUND;
}

// Names are worked out from the label and the cells at each request, so there is no stored one to
// set. The grid isn't touched, hence no test of grid_.
HRESULT GridAccessible::put_accName(VARIANT /*child*/, BSTR /*name*/) {
    return E_NOTIMPL;
}

HRESULT GridAccessible::put_accValue(VARIANT /*child*/, BSTR /*value*/) {
    return E_NOTIMPL;
}

}  // namespace digitwin::win32
