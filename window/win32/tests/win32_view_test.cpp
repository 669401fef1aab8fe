// SPDX-License-Identifier: MIT
// The Win32 view's window made in the test process, with a recording of the
// events it forwards instead of the form: its layout at 96 dpi, its
// controls, its keys, the grid's messages and its accessible table.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "busy_signal.h"
#include "control_ids.h"
#include "dpi_scale.h"
#include "spoken.h"
#include "wide_text.h"
#include "win32_view.h"
#include "window_layout.h"

namespace digitwin::win32 {
namespace {

CellContent DigitShown(int digit) {
    return {.kind = CellKind::Digit, .digit = digit, .candidates = {}, .given = false};
}

CellContent HintShown(std::string candidates) {
    return {.kind = CellKind::Candidates,
            .digit = 0,
            .candidates = std::move(candidates),
            .given = false};
}

class RecordingEvents final : public ViewEvents {
  public:
    std::vector<std::string> calls;

    void FormCreate() override { calls.emplace_back("FormCreate"); }
    void N2Click() override { calls.emplace_back("N2Click"); }
    void N4Click() override { calls.emplace_back("N4Click"); }
    void N6Click() override { calls.emplace_back("N6Click"); }
    void N7Click() override { calls.emplace_back("N7Click"); }
    void Timer1Timer() override { ++ticks; }  // they come whenever they come
    int ticks = 0;
    void bbMakeChoiceClick() override { calls.emplace_back("bbMakeChoiceClick"); }
    void sbAutoClick() override { calls.emplace_back("sbAutoClick"); }
    void sbHelpClick() override { calls.emplace_back("sbHelpClick"); }
    void StGr1KeyPress(int row, int column, char key) override {
        calls.push_back("StGr1KeyPress " + std::to_string(row) + " " + std::to_string(column) +
                        " " + std::string(1, key));
    }
    void RepeatAnnouncement() override { calls.emplace_back("RepeatAnnouncement"); }
};

using Calls = std::vector<std::string>;

class Win32ViewTest : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here also keeps the test body from running, so the tests may rely on the
        // window being there.
        ASSERT_TRUE(view_.Create(events_));
        view_.Show(SW_SHOWNORMAL);
        // Creating and showing the window leaves messages behind; they are handled first and the
        // record is emptied after that, so that a test's list starts with what the test itself
        // causes.
        Pump();
        events_.calls.clear();
    }

    // Handles what is queued, as the program's event loop does.
    void Pump() {
        MSG message{};
        // PeekMessageW returns zero on an empty queue, so the loop ends there; GetMessageW would
        // block the test until another message came.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // The view sees each message first. One that it takes as a key is neither translated
            // to a character nor dispatched to the focused control.
            if (!view_.TranslateKey(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    // Gives nullptr when the window has no child with that ID; the announcement test uses this to
    // ask whether the live region exists.
    HWND Control(int id) const { return GetDlgItem(view_.Handle(), id); }

    // A key pressed on the focused control; repeated: as the key's
    // auto-repeat sends it while the key is held.
    void Press(WPARAM key, bool repeated = false) {
        // The low word is the repeat count, 1. Bit 30 says that the key was down before this
        // message, which is how an auto-repeat differs from a first press.
        const LPARAM state = 1 | (repeated ? (1L << 30) : 0);
        // Posted, not sent, so that the keys pass through Pump and TranslateKey. Both messages are
        // queued before either is handled, so the key-up goes to the control that had the focus at
        // the press, even if the key moves the focus.
        PostMessageW(GetFocus(), WM_KEYDOWN, key, state);
        PostMessageW(GetFocus(), WM_KEYUP, key, state | (1L << 30) | (1L << 31));
        Pump();
    }

    // The grid's accessible table, as a screen reader or another program
    // gets it; the caller releases it.
    IAccessible* GridTable() const {
        IAccessible* table = nullptr;
        EXPECT_EQ(AccessibleObjectFromWindow(Control(IdStGr1), static_cast<DWORD>(OBJID_CLIENT),
                                             IID_IAccessible, reinterpret_cast<void**>(&table)),
                  S_OK);
        return table;
    }

    // Declared before the view, and so destroyed after it: the view holds on to this object from
    // Create and may still call it while it is being torn down.
    RecordingEvents events_;
    Win32View view_{GetModuleHandleW(nullptr)};
};

// The window class of a control of kind.
const wchar_t* ClassOf(layout::ControlKind kind) {
    switch (kind) {
        case layout::ControlKind::Label:
            return L"Static";
        case layout::ControlKind::Grid:
            return StringGridClass;
        case layout::ControlKind::ValueEdit:
            return L"Edit";
        case layout::ControlKind::UpDown:
            return UPDOWN_CLASSW;
        case layout::ControlKind::Button:
        case layout::ControlKind::SpeedButton:
            break;
    }
    return L"Button";
}

TEST_F(Win32ViewTest, ControlsSitWhereTheLayoutPutsThem) {
    const HWND window = view_.Handle();
    // At another density than 96 dpi every place is scaled with it.
    const DpiScale scale = ScaleOfWindow(window);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, scale(layout::ClientSize.width));
    EXPECT_EQ(client.bottom, scale(layout::ClientSize.height));
    // The controls' IDs run from the first one's in the order of the rows.
    for (std::size_t i = 0; i < layout::ControlCount; ++i) {
        const layout::ControlRow& expected = layout::Controls[i];
        SCOPED_TRACE(expected.name);
        const HWND control = Control(IdLabel5 + static_cast<int>(i));
        ASSERT_NE(control, nullptr);
        wchar_t className[64] = {};
        GetClassNameW(control, className, 64);
        EXPECT_EQ(CompareStringOrdinal(className, -1, ClassOf(expected.kind), -1, TRUE), CSTR_EQUAL)
            << std::wstring(className).size();
        wchar_t text[64] = {};
        GetWindowTextW(control, text, 64);
        EXPECT_EQ(std::wstring(text), Widen(expected.text));
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, scale(expected.place.left));
        EXPECT_EQ(place.top, scale(expected.place.top));
        EXPECT_EQ(place.right - place.left, scale(expected.place.width));
        EXPECT_EQ(place.bottom - place.top, scale(expected.place.height));
    }
}

TEST_F(Win32ViewTest, MainWindowHasAFixedFrameWithoutMaximize) {
    const HWND window = view_.Handle();
    wchar_t caption[16] = {};
    GetWindowTextW(window, caption, 16);
    EXPECT_EQ(std::wstring(caption), Widen(layout::Caption));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0U);
    EXPECT_NE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
}

// The title bar and the taskbar show the icon of the program's resources,
// at the sizes the system asks for, not the system's generic one.
TEST_F(Win32ViewTest, WindowShowsTheProgramsIcon) {
    const HWND window = view_.Handle();
    const auto own = [](int width, int height) {
        return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                             IMAGE_ICON, GetSystemMetrics(width),
                                             GetSystemMetrics(height), LR_SHARED));
    };
    ASSERT_NE(own(SM_CXICON, SM_CYICON), nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)),
              own(SM_CXICON, SM_CYICON));
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)),
              own(SM_CXSMICON, SM_CYSMICON));
    EXPECT_NE(own(SM_CXICON, SM_CYICON), LoadIconW(nullptr, IDI_APPLICATION));
}

// An icon given to the window later is the one it shows, in the size it
// was given for; the other size stays the program's.
TEST_F(Win32ViewTest, AnIconGivenToTheWindowReplacesItsOwn) {
    const HWND window = view_.Handle();
    const auto iconOf = [&](WPARAM size) {
        return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, size, 0));
    };
    const HICON program = iconOf(ICON_BIG);
    const HICON generic = LoadIconW(nullptr, IDI_APPLICATION);
    ASSERT_NE(program, generic);
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(generic));
    EXPECT_EQ(iconOf(ICON_SMALL), generic);
    EXPECT_EQ(iconOf(ICON_BIG), program);
}

TEST_F(Win32ViewTest, StartsWithTheGridFocusedAndThePlayButtonsDisabled) {
    EXPECT_EQ(GetFocus(), Control(IdStGr1));
    for (const int id : {IdBbMakeChoice, IdBbCancel, IdSbHelp, IdSbAuto}) {
        EXPECT_FALSE(IsWindowEnabled(Control(id))) << id;
    }
    const auto style = [&](int id) { return GetWindowLongPtrW(Control(id), GWL_STYLE); };
    // The button type is a number in the low bits of the style, not a set of flags, so it is
    // masked out and compared as a whole.
    EXPECT_EQ(style(IdBbMakeChoice) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(style(IdSbHelp) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(style(IdSbAuto) & BS_TYPEMASK, BS_OWNERDRAW);
    for (const int id : {IdEdtI, IdEdtJ, IdEdtK}) {
        EXPECT_NE(style(id) & ES_READONLY, 0) << id;
    }
}

// The focus frames are shown from the start, not only once a key has been
// pressed: a student who has just loaded a puzzle sees where the focus is.
TEST_F(Win32ViewTest, FocusFramesAreShownFromTheStart) {
    // As the system asks a window to hide them where its keyboard cues are
    // off until the Alt key is pressed.
    SendMessageW(view_.Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    for (const int id : {IdStGr1, IdEdtI, IdEdtJ, IdEdtK, IdBbMakeChoice, IdBbCancel}) {
        EXPECT_EQ(SendMessageW(Control(id), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0) << id;
    }
}

// A character typed on the grid goes to the form with the current cell;
// typed elsewhere, it does not. F5 asks for the last announcement again.
TEST_F(Win32ViewTest, GridPassesTypedCharactersAndF5Repeats) {
    const auto type = [this](wchar_t character) {
        PostMessageW(GetFocus(), WM_CHAR, character, 1);
        Pump();
    };
    SetFocus(Control(IdStGr1));
    Press(VK_RIGHT);
    Press(VK_DOWN);
    type(L'7');
    type(L'a');
    type(L' ');
    type(L'\x0416');  // a Cyrillic letter: no character of a move
    SetFocus(Control(IdEdtI));
    type(L'5');
    Press(VK_F5);
    Press(VK_F5, true);
    EXPECT_EQ(events_.calls,
              (Calls{"StGr1KeyPress 2 2 7", "StGr1KeyPress 2 2 a", "RepeatAnnouncement"}));
}

// The form sets an up-down for a move typed on the grid: its edit shows it.
TEST_F(Win32ViewTest, SetUpDownPositionShowsInItsEdit) {
    view_.SetUpDownPosition(UpDownId::udJ, 7);
    EXPECT_EQ(view_.UpDownPosition(UpDownId::udJ), 7);
    wchar_t text[8] = {};
    GetWindowTextW(Control(IdEdtJ), text, 8);
    EXPECT_EQ(std::wstring(text), L"7");
}

// What the edit shows is the move made: an edit text that is no number of
// the range is replaced by the up-down's own position.
TEST_F(Win32ViewTest, UpDownPositionRewritesAnEditTextOutOfItsRange) {
    view_.SetUpDownPosition(UpDownId::udK, 3);
    for (const wchar_t* written : {L"x", L"12"}) {
        SetWindowTextW(Control(IdEdtK), written);
        EXPECT_EQ(view_.UpDownPosition(UpDownId::udK), 3) << "after \"" << written << "\"";
        wchar_t text[8] = {};
        GetWindowTextW(Control(IdEdtK), text, 8);
        EXPECT_EQ(std::wstring(text), L"3");
    }
}

// One stop a value: the edit, whose Up and Down keys step its up-down.
TEST_F(Win32ViewTest, TabFollowsTheTabOrderAndSkipsTheFlatButtonsAndUpDowns) {
    view_.SetPlayButtonEnabled(PlayButton::bbMakeChoice, true);
    view_.SetPlayButtonEnabled(PlayButton::sbHelp, true);
    view_.SetPlayButtonEnabled(PlayButton::sbAuto, true);
    const int order[] = {IdEdtI, IdEdtJ, IdEdtK, IdBbMakeChoice, IdStGr1};
    for (const int id : order) {
        Press(VK_TAB);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
    }
}

TEST_F(Win32ViewTest, UpDownsRunFromOneToNineWithoutWrapping) {
    SetFocus(Control(IdEdtI));
    // From 5, four steps reach 9 and two more press against the limit. An up-down that wrapped
    // would go on to 1 and end at 2.
    for (int step = 0; step < 6; ++step) {
        Press(VK_UP);
    }
    EXPECT_EQ(view_.UpDownPosition(UpDownId::udI), 9);
    wchar_t text[8] = {};
    GetWindowTextW(Control(IdEdtI), text, 8);
    EXPECT_EQ(std::wstring(text), L"9");
    // Sets the position to the lower limit directly, so that a single Down is enough to tell
    // stopping at 1 from wrapping to 9.
    SendMessageW(Control(IdUdJ), UDM_SETPOS32, 0, 1);
    SetFocus(Control(IdEdtJ));
    Press(VK_DOWN);
    EXPECT_EQ(view_.UpDownPosition(UpDownId::udJ), 1);
    // Never touched here, so it still has its starting value: the three up-downs do not move one
    // another.
    EXPECT_EQ(view_.UpDownPosition(UpDownId::udK), 5);
}

TEST_F(Win32ViewTest, EnterPressesTheEnabledDefaultButtonOncePerPress) {
    Press(VK_RETURN);
    EXPECT_EQ(events_.calls, Calls{});  // disabled
    view_.SetPlayButtonEnabled(PlayButton::bbMakeChoice, true);
    Press(VK_RETURN);
    // These two come with bit 30 set, as from a held key, and must add nothing: three key-downs
    // leave one entry in the list.
    Press(VK_RETURN, true);
    Press(VK_RETURN, true);
    EXPECT_EQ(events_.calls, Calls{"bbMakeChoiceClick"});
    EXPECT_EQ(GetFocus(), Control(IdStGr1));  // the grid keeps the focus
    SetFocus(Control(IdEdtK));
    Press(VK_RETURN);
    // The list keeps growing within a test, so the earlier press is still its first entry. The
    // extra parentheses keep the macro from splitting its argument at the comma inside the braces.
    EXPECT_EQ(events_.calls, (Calls{"bbMakeChoiceClick", "bbMakeChoiceClick"}));
}

TEST_F(Win32ViewTest, FunctionKeysPressTheFlatButtonsWhileEnabled) {
    Press(VK_F2);
    Press(VK_F3);
    EXPECT_EQ(events_.calls, Calls{});
    view_.SetPlayButtonEnabled(PlayButton::sbHelp, true);
    view_.SetPlayButtonEnabled(PlayButton::sbAuto, true);
    Press(VK_F2);
    Press(VK_F3);
    // BM_CLICK acts as a mouse click on the button and adds the third entry. It is sent, so the
    // handler has run by the time the call returns.
    SendMessageW(Control(IdSbAuto), BM_CLICK, 0, 0);
    EXPECT_EQ(events_.calls, (Calls{"sbHelpClick", "sbAutoClick", "sbAutoClick"}));
    EXPECT_EQ(GetFocus(), Control(IdStGr1));  // they take no focus
}

TEST_F(Win32ViewTest, MenuCommandsReachTheirHandlers) {
    for (const int id : {IdN2, IdN4, IdN6, IdN7}) {
        // A zero high word and a zero lParam mark the command as coming from a menu and not from a
        // control.
        SendMessageW(view_.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    EXPECT_EQ(events_.calls, (Calls{"N2Click", "N4Click", "N6Click", "N7Click"}));
}

TEST_F(Win32ViewTest, ArrowKeysMoveTheSelectionAmongTheBoardCells) {
    const HWND grid = Control(IdStGr1);
    IAccessible* table = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(grid, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&table)),
              S_OK);
    const auto selected = [&] {
        // The selection comes back as a child ID, (row - 1) * 9 + column. Any other variant type
        // becomes -1, which no board cell has.
        VARIANT child{};
        table->get_accSelection(&child);
        return child.vt == VT_I4 ? child.lVal : -1;
    };
    EXPECT_EQ(selected(), 1);  // row 1, column 1
    Press(VK_LEFT);
    Press(VK_UP);
    EXPECT_EQ(selected(), 1);  // the headers cannot be selected
    Press(VK_RIGHT);
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(selected(), 2 * 9 + 2);  // row 3, column 2
    Press(VK_END);
    EXPECT_EQ(selected(), 2 * 9 + 9);
    // Six steps take row 3 to row 9 and the other three must stop there, in column 9: child 81,
    // the last one.
    for (int step = 0; step < 9; ++step) {
        Press(VK_DOWN);
    }
    EXPECT_EQ(selected(), 8 * 9 + 9);
    table->Release();
}

// Every cell of the grid, headers too, with its spoken name and its role:
// what a screen reader says, and all that another program reads of the
// board.
TEST_F(Win32ViewTest, GridIsATableOfItsCellsNames) {
    view_.SetCellText(7, 3, "5", CellName(3, 7, DigitShown(5)));
    view_.SetCellText(1, 2, " <16> ", CellName(2, 1, HintShown("16")));
    view_.SetCellText(0, 9, "9", RowHeaderName(9));
    view_.SetCellText(4, 0, "4", ColumnHeaderName(4));
    IAccessible* const table = GridTable();
    ASSERT_NE(table, nullptr);
    long count = 0;
    table->get_accChildCount(&count);
    EXPECT_EQ(count, 100);
    const auto of = [](long id) {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        return child;
    };
    VARIANT role{};
    table->get_accRole(of(CHILDID_SELF), &role);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_TABLE);
    const auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long id) {
        BSTR answer = nullptr;
        const HRESULT result = (table->*get)(of(id), &answer);
        std::wstring got = answer != nullptr ? answer : L"";
        SysFreeString(answer);
        return SUCCEEDED(result) ? got : L"<none>";
    };
    const auto wide = [](const std::string& utf8) {
        std::wstring result(utf8.size(), L'\0');
        const int length =
            MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                result.data(), static_cast<int>(result.size()));
        result.resize(static_cast<std::size_t>(length));
        return result;
    };
    struct Cell {
        long id;  // column and row as they come in the table
        std::wstring name;
        long role;
    };
    const Cell cells[] = {
        {2 * 9 + 7, wide(CellName(3, 7, DigitShown(5))), ROLE_SYSTEM_CELL},
        {9 + 1, wide(CellName(2, 1, HintShown("16"))), ROLE_SYSTEM_CELL},
        {1, L"", ROLE_SYSTEM_CELL},
        {81 + 1 + 4, wide(ColumnHeaderName(4)), ROLE_SYSTEM_COLUMNHEADER},
        {81 + 1, L"", ROLE_SYSTEM_COLUMNHEADER},  // the corner
        {81 + 10 + 9, wide(RowHeaderName(9)), ROLE_SYSTEM_ROWHEADER},
    };
    for (const Cell& cell : cells) {
        EXPECT_EQ(text(&IAccessible::get_accName, cell.id), cell.name) << "child " << cell.id;
        // The name says it all: the shown text, angle brackets and all, is
        // not said after it as a value or a description.
        EXPECT_EQ(text(&IAccessible::get_accValue, cell.id), L"<none>") << "child " << cell.id;
        EXPECT_EQ(text(&IAccessible::get_accDescription, cell.id), L"<none>");
        table->get_accRole(of(cell.id), &role);
        EXPECT_EQ(role.lVal, cell.role) << "child " << cell.id;
    }
    EXPECT_EQ(text(&IAccessible::get_accValue, 101), L"<none>");  // no such cell
    table->Release();
}

// Moving by cell from the board reaches its headers; only a board cell can
// be selected.
TEST_F(Win32ViewTest, GridTableNavigatesAcrossBoardAndHeaders) {
    IAccessible* const table = GridTable();
    ASSERT_NE(table, nullptr);
    const auto of = [](long id) {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        return child;
    };
    struct Step {
        long from, direction, to;  // to -1: none that way
    };
    const Step steps[] = {
        {CHILDID_SELF, NAVDIR_FIRSTCHILD, 1},
        {CHILDID_SELF, NAVDIR_LASTCHILD, 100},
        {1, NAVDIR_LEFT, 81 + 10 + 1},  // row 1's header
        {1, NAVDIR_UP, 81 + 1 + 1},     // column 1's header
        {81, NAVDIR_NEXT, 82},
        {81 + 10 + 1, NAVDIR_UP, 81 + 1},  // to the corner
        {81 + 1, NAVDIR_LEFT, -1},
        {81, NAVDIR_DOWN, -1},
        {100, NAVDIR_NEXT, -1},
    };
    for (const Step& step : steps) {
        VARIANT end{};
        const HRESULT result = table->accNavigate(step.direction, of(step.from), &end);
        EXPECT_EQ(result == S_OK && end.vt == VT_I4 ? end.lVal : -1, step.to)
            << "from " << step.from << " direction " << step.direction;
    }
    EXPECT_EQ(table->accSelect(SELFLAG_TAKESELECTION, of(81 + 1 + 3)), E_INVALIDARG);
    EXPECT_EQ(table->accSelect(SELFLAG_TAKESELECTION, of(9 + 3)), S_OK);
    VARIANT selected{};
    table->get_accSelection(&selected);
    EXPECT_EQ(selected.lVal, 9 + 3);
    table->Release();
}

TEST_F(Win32ViewTest, MenuLettersWorkInTheLatinLayoutToo) {
    // The keys of "Ф", "П", "З" and "В" type "a", "g", "p" and "d" there.
    const HMENU bar = GetMenu(view_.Handle());
    const HMENU file = GetSubMenu(bar, 0);
    struct Letter {
        HMENU menu;
        wchar_t typed;
        LRESULT answer;
    };
    // An answer holds the item's zero-based position in its low word and the action in its high
    // word. The rows cover a Latin key in each menu, an upper-case letter, the Cyrillic letter
    // itself, and a letter that fits no item, which is answered with MNC_IGNORE.
    const Letter letters[] = {
        {bar, L'a', MAKELRESULT(0, MNC_EXECUTE)},  {bar, L'G', MAKELRESULT(1, MNC_EXECUTE)},
        {file, L'p', MAKELRESULT(0, MNC_EXECUTE)}, {file, L'd', MAKELRESULT(2, MNC_EXECUTE)},
        {bar, L'ф', MAKELRESULT(0, MNC_EXECUTE)},  {bar, L'x', MAKELRESULT(0, MNC_IGNORE)},
    };
    for (const Letter& letter : letters) {
        EXPECT_EQ(SendMessageW(view_.Handle(), WM_MENUCHAR, MAKEWPARAM(letter.typed, MF_POPUP),
                               reinterpret_cast<LPARAM>(letter.menu)),
                  letter.answer)
            << static_cast<int>(letter.typed);
    }
}

// What a menu showed while it was open, seen from a timer that runs in the
// menu's own loop and then closes it.
struct OpenMenuSeen {
    HMENU bar = nullptr;
    int menu = 0;
    int ticks = 0;
    bool done = false;
    bool menuOpen = false;
    bool firstItemSelected = false;
};

void CALLBACK LookAtTheOpenMenu(HWND probe, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
    auto* const seen = reinterpret_cast<OpenMenuSeen*>(GetWindowLongPtrW(probe, GWLP_USERDATA));
    // A few ticks, so that the menu has settled.
    if (++seen->ticks < 4) {
        return;
    }
    KillTimer(probe, timer);
    const HMENU popup = GetSubMenu(seen->bar, seen->menu);
    seen->menuOpen =
        (GetMenuState(seen->bar, static_cast<UINT>(seen->menu), MF_BYPOSITION) & MF_HILITE) != 0;
    seen->firstItemSelected = (GetMenuState(popup, 0, MF_BYPOSITION) & MF_HILITE) != 0;
    seen->done = true;
    EndMenu();
}

TEST_F(Win32ViewTest, F10AndAltLettersOpenAMenuWithItsFirstItemSelected) {
    const struct {
        const char* what;
        UINT message;
        WPARAM key;
        int menu;
    } keys[] = {
        {"F10", WM_SYSKEYDOWN, VK_F10, 0},
        {"Alt+Ф", WM_SYSCHAR, L'ф', 0},
        {"Alt+П", WM_SYSCHAR, L'П', 1},
        {"Alt+G in the Latin layout", WM_SYSCHAR, L'g', 1},
    };
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(probe, nullptr);
    for (const auto& key : keys) {
        SCOPED_TRACE(key.what);
        OpenMenuSeen seen;
        seen.bar = GetMenu(view_.Handle());
        seen.menu = key.menu;
        SetWindowLongPtrW(probe, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&seen));
        SetTimer(probe, 1, 50, LookAtTheOpenMenu);
        // The Alt of a system character is in its context bit.
        const LPARAM state = 1 | (key.message == WM_SYSCHAR ? (1L << 29) : 0);
        PostMessageW(GetFocus(), key.message, key.key, state);
        const ULONGLONG limit = GetTickCount64() + 5000;
        while (!seen.done && GetTickCount64() < limit) {
            Pump();
            Sleep(10);
        }
        KillTimer(probe, 1);
        EXPECT_TRUE(seen.done);
        EXPECT_TRUE(seen.menuOpen);
        EXPECT_TRUE(seen.firstItemSelected);
        Pump();
    }
    DestroyWindow(probe);
    EXPECT_EQ(events_.calls, Calls{});
}

// A part the window cannot do without that the system does not make: here
// the grid, whose class a module has under the same name for a plain
// window. The window is not made, and no quit is posted that would end the
// message box telling the user so.
TEST(Win32ViewStart, FailsWholeWhenAControlCannotBeMade) {
    const HINSTANCE other = GetModuleHandleW(L"kernel32.dll");
    WNDCLASSEXW plain{};
    plain.cbSize = sizeof plain;
    plain.lpfnWndProc = DefWindowProcW;
    plain.hInstance = other;
    plain.lpszClassName = StringGridClass;
    ASSERT_NE(RegisterClassExW(&plain), 0);
    MSG quit{};
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        // the quits that the windows of earlier tests posted as they closed
    }
    {
        RecordingEvents events;
        Win32View view(other);
        EXPECT_FALSE(view.Create(events));
        EXPECT_EQ(events.calls, Calls{});  // the form was never started
    }
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    HWND left = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            if (GetClassLongPtrW(window, GCLP_HMODULE) ==
                reinterpret_cast<ULONG_PTR>(GetModuleHandleW(L"kernel32.dll"))) {
                *reinterpret_cast<HWND*>(found) = window;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&left));
    EXPECT_EQ(left, nullptr);  // no half window stays behind
    UnregisterClassW(MainWindowClass, other);
    UnregisterClassW(StringGridClass, other);
}

TEST_F(Win32ViewTest, AltF4ClosesTheWindowDuringTheBusyWait) {
    BusySignal late;  // ends the wait only if the key did not
    // Bit 29 says that Alt is down, as it is in the WM_SYSKEYDOWN of a real Alt+F4.
    constexpr LPARAM AltHeld = 1 | (1L << 29);
    // Queued before the wait begins, so it is the wait's own message handling that has to turn the
    // key into a close.
    PostMessageW(Control(IdStGr1), WM_SYSKEYDOWN, VK_F4, AltHeld);
    BusySignal waited;
    std::thread worker([&late, &waited] {
        // Should the key not end the wait within five seconds, the worker fires the other signal.
        // WaitWhileBusy then returns true and the test fails instead of hanging.
        if (!waited.WaitFor(std::chrono::seconds(5))) {
            late.Fire();
        }
    });
    EXPECT_FALSE(view_.WaitWhileBusy(late));
    // Fired before the join, so that the worker returns at once and does not sit out its five
    // seconds. The join in turn keeps both signals alive for as long as the thread uses them.
    waited.Fire();
    worker.join();
    EXPECT_FALSE(IsWindow(view_.Handle()));
}

// The selected cell of the grid, as its accessible table reports it.
long SelectedCell(HWND grid) {
    IAccessible* table = nullptr;
    if (AccessibleObjectFromWindow(grid, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&table)) != S_OK) {
        return -1;
    }
    VARIANT child{};
    table->get_accSelection(&child);
    // The variant can still be read after the release, because a VT_I4 holds the number itself and
    // no reference to the table.
    table->Release();
    return child.vt == VT_I4 ? child.lVal : -1;
}

TEST_F(Win32ViewTest, BusyWaitDropsTheUsersInputButKeepsTheWindowGoing) {
    const HWND grid = Control(IdStGr1);
    BusySignal done;
    // A key, a menu command and a timer message are all waiting when the busy wait starts: the
    // first two must be thrown away and the third must get through.
    PostMessageW(grid, WM_KEYDOWN, VK_RIGHT, 1);
    PostMessageW(view_.Handle(), WM_COMMAND, MAKEWPARAM(IdN2, 0), 0);
    PostMessageW(view_.Handle(), WM_TIMER, 1, 0);
    std::thread worker([&done] {
        // The delay keeps the wait running long enough to handle the queued messages before the
        // signal ends it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        done.Fire();
    });
    EXPECT_TRUE(view_.WaitWhileBusy(done));
    worker.join();
    EXPECT_GE(events_.ticks, 1);        // the timer ticked meanwhile
    EXPECT_EQ(events_.calls, Calls{});  // no handler started
    // Run after the wait to show that the key was dropped and not merely put off: a key still in
    // the queue would move the selection to cell 2 now.
    Pump();
    EXPECT_EQ(SelectedCell(grid), 1);  // the key that came meanwhile is dropped
}

TEST_F(Win32ViewTest, ClosingTheWindowEndsTheBusyWait) {
    // Nothing fires this during the wait, so only the closing of the window can end it.
    BusySignal never;
    PostMessageW(view_.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(view_.WaitWhileBusy(never));
    EXPECT_FALSE(IsWindow(view_.Handle()));
    MSG quit{};
    // The filter looks for WM_QUIT alone, and PM_REMOVE takes it out of the queue that later tests
    // on this thread also use.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));  // the loop ends too
    never.Fire();
}

// The accessibility events the window sends, seen as a screen reader sees
// them (out of context: delivered while the thread handles its messages).
struct SeenEvent {
    DWORD event;
    int controlId;
    // The child ID within the control: a board cell's 1 to 81 for the grid, or CHILDID_SELF for
    // the control as a whole.
    LONG child;
    bool operator==(const SeenEvent&) const = default;
};

// A hook's callback gets no pointer of the caller's own, so it finds its recorder through one
// static pointer. Only one recorder may therefore exist at a time. The pointer is set before the
// hook is installed and cleared after it is removed.
class EventRecorder {
  public:
    EventRecorder() {
        Current() = this;
        // Limited to this process, but to all its threads. Out-of-context events arrive through
        // the message queue of the thread that set the hook, so nothing is recorded until that
        // thread pumps.
        hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Record, GetCurrentProcessId(), 0,
                                WINEVENT_OUTOFCONTEXT);
    }
    ~EventRecorder() {
        UnhookWinEvent(hook_);
        Current() = nullptr;
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    // The events of one kind, in the order they came.
    std::vector<SeenEvent> Of(DWORD event) const {
        std::vector<SeenEvent> of;
        for (const SeenEvent& seen : seen_) {
            if (seen.event == event) {
                of.push_back(seen);
            }
        }
        return of;
    }
    void Clear() { seen_.clear(); }

  private:
    static EventRecorder*& Current() {
        static EventRecorder* current = nullptr;
        return current;
    }
    static void CALLBACK Record(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object,
                                LONG child, DWORD /*thread*/, DWORD /*time*/) {
        // Keeps only events about a window's client object, which leaves out those about carets,
        // the cursor and the window frames.
        if (Current() != nullptr && object == OBJID_CLIENT && window != nullptr) {
            Current()->seen_.push_back({event, GetDlgCtrlID(window), child});
        }
    }

    HWINEVENTHOOK hook_ = nullptr;
    std::vector<SeenEvent> seen_;
};

using Seen = std::vector<SeenEvent>;

TEST_F(Win32ViewTest, AScreenReaderHearsNamesFocusAndAnnouncements) {
    EventRecorder events;
    ASSERT_TRUE(events.Hooked());
    Pump();
    events.Clear();

    view_.SetCellText(7, 3, "5", CellName(3, 7, DigitShown(5)));
    view_.SetCellText(7, 3, "5", CellName(3, 7, DigitShown(5)));  // the same again: nothing to tell
    Pump();
    EXPECT_EQ(events.Of(EVENT_OBJECT_NAMECHANGE),
              (Seen{{EVENT_OBJECT_NAMECHANGE, IdStGr1, 2 * 9 + 7}}));

    view_.FocusGrid();  // the grid has the focus already: its cell is said again
    Press(VK_RIGHT);
    Pump();
    EXPECT_EQ(events.Of(EVENT_OBJECT_FOCUS),
              (Seen{{EVENT_OBJECT_FOCUS, IdStGr1, 1}, {EVENT_OBJECT_FOCUS, IdStGr1, 2}}));
    // The form learns which cell has the focus, and that none has while
    // another control has it.
    const std::optional<BoardPlace> focused = view_.FocusedBoardCell();
    ASSERT_TRUE(focused.has_value());
    EXPECT_EQ(std::pair(focused->row, focused->column), std::pair(1, 2));
    SetFocus(Control(IdEdtI));
    EXPECT_FALSE(view_.FocusedBoardCell().has_value());
    view_.FocusGrid();
    Pump();

    // Where UI Automation has no notification event (Wine's has none), the
    // announcement goes to the live region.
    view_.Announce("строка 9, столбец 8, 7", Urgency::Polite);
    Pump();
    const HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    const bool notifies =
        automation != nullptr && GetProcAddress(automation, "UiaRaiseNotificationEvent") != nullptr;
    const HWND region = Control(IdAnnouncement);
    EXPECT_EQ(region == nullptr, notifies);
    if (region != nullptr) {
        wchar_t text[64] = {};
        GetWindowTextW(region, text, 64);
        EXPECT_EQ(std::wstring(text), L"строка 9, столбец 8, 7");
        EXPECT_EQ(events.Of(0x8019),  // EVENT_OBJECT_LIVEREGIONCHANGED
                  (Seen{{0x8019, IdAnnouncement, CHILDID_SELF}}));
        // What follows would replace the announcement before it was read.
        view_.Announce("строка 9, столбец 9, 8", Urgency::FollowUp);
        Pump();
        GetWindowTextW(region, text, 64);
        EXPECT_EQ(std::wstring(text), L"строка 9, столбец 8, 7");
        EXPECT_EQ(events.Of(0x8019).size(), 1U);
    }
    if (automation != nullptr) {
        FreeLibrary(automation);
    }
}

TEST_F(Win32ViewTest, ControlsCarryTheNamesOfTheirLabelsAndTheFlatButtonsTheirKeys) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // One text the control tells, by the getter of IAccessible named.
    using Getter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    const auto told = [&](IAccessible* control, Getter getter) {
        BSTR value = nullptr;
        const HRESULT result = (control->*getter)(self, &value);
        std::wstring text = SUCCEEDED(result) && value != nullptr ? value : L"";
        SysFreeString(value);
        return text;
    };
    // The edits and up-downs by their labels, the buttons by their
    // captions, and the flat buttons' keys.
    for (std::size_t i = 0; i < layout::ControlCount; ++i) {
        const layout::ControlRow& expected = layout::Controls[i];
        if (expected.kind == layout::ControlKind::Label ||
            expected.kind == layout::ControlKind::Grid) {
            continue;
        }
        SCOPED_TRACE(expected.name);
        IAccessible* control = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(Control(IdLabel5 + static_cast<int>(i)),
                                             static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                             reinterpret_cast<void**>(&control)),
                  S_OK);
        EXPECT_EQ(told(control, &IAccessible::get_accName), Widen(layout::SpokenNameOf(expected)));
        if (!expected.key.empty()) {
            EXPECT_EQ(told(control, &IAccessible::get_accKeyboardShortcut), Widen(expected.key));
            EXPECT_EQ(told(control, &IAccessible::get_accDescription),
                      L"клавиша " + Widen(expected.key));
        }
        control->Release();
    }
}

// The tooltip windows of this thread that owner owns.
std::vector<HWND> TooltipsOf(HWND owner) {
    struct Found {
        HWND owner;
        std::vector<HWND> tips;
    } found{owner, {}};
    // A tooltip is a popup that the window owns, not its child, so GetDlgItem cannot find it; the
    // thread's top-level windows are searched by owner and class. The lambda captures nothing, as
    // a Win32 callback requires, and gets its result list through the LPARAM. The call returns
    // only after the search, so the local list lives long enough.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM data) -> BOOL {
            auto* const seen = reinterpret_cast<Found*>(data);
            wchar_t className[64] = {};
            GetClassNameW(candidate, className, 64);
            if (GetWindow(candidate, GW_OWNER) == seen->owner &&
                CompareStringOrdinal(className, -1, TOOLTIPS_CLASSW, -1, TRUE) == CSTR_EQUAL) {
                seen->tips.push_back(candidate);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.tips;
}

// The tooltips come with the mouse: a button under it asks its parent for
// the cursor, as the system has it do for every move.
TEST_F(Win32ViewTest, FlatButtonsTellTheirKeysInTooltipsOnceTheMouseComes) {
    const HWND window = view_.Handle();
    const HWND help = Control(IdSbHelp);
    const auto mouseMoves = [&] {
        SendMessageW(help, WM_SETCURSOR, reinterpret_cast<WPARAM>(help),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    };
    mouseMoves();
    const std::vector<HWND> tips = TooltipsOf(window);
    // One tooltip window serves both flat buttons, each as a tool of its own.
    ASSERT_EQ(tips.size(), 1U);
    const struct {
        int id;
        const wchar_t* tip;
    } expected[] = {{IdSbHelp, L"Подсказка (F2)"}, {IdSbAuto, L"Автоход (F3)"}};
    for (const auto& button : expected) {
        SCOPED_TRACE(button.id);
        wchar_t text[80] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window;
        // The tooltip looks a tool up by the pair of hwnd and uId; here uId is the button's window
        // handle, not its control ID.
        tool.uId = reinterpret_cast<UINT_PTR>(Control(button.id));
        tool.lpszText = text;
        SendMessageW(tips.front(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(std::wstring(text), button.tip);
    }
    mouseMoves();  // and again: still the one tooltip
    EXPECT_EQ(TooltipsOf(window), tips);
}

}  // namespace
}  // namespace digitwin::win32

// Wine makes windows only where its desktop has a display: without one,
// every test here would fail for want of a window, so the program says so
// and ends with the code that ctest counts as skipped.
int main(int argc, char** argv) {
    // A popup without WS_VISIBLE, so nothing appears on the screen. It is tried before Google Test
    // reads the arguments, so without a display even a run that only lists the tests ends with 77.
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    if (probe == nullptr) {
        std::fputs("No display to make windows on: the Win32 view's tests are skipped\n", stderr);
        return 77;
    }
    DestroyWindow(probe);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
