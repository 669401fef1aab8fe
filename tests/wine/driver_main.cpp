// SPDX-License-Identifier: MIT
// digitwin_driver FOLDER [SHOT-FILE]: plays digitwin.exe from outside, as a
// user would, through the Win32 API alone. FOLDER is the unpacked download
// (digitwin.exe with puzzles\ beside it); the program is started there.
// With SHOT-FILE, once the window is up the driver writes into it the screen
// position and size of the client area, "x y width height", and waits until
// SHOT-FILE.done exists, so that a screenshot can be taken meanwhile.
//
// digitwin_driver FOLDER --open PUZZLE: starts `digitwin.exe PUZZLE` in
// FOLDER, as Explorer does for a file dropped onto it, and checks that the
// window starts with that puzzle loaded (or, for a file that does not
// exist, with its box), and that the dialog proposes it next.
//
// Each check prints one line, "ok ..." or "FAILED ..."; the exit code is 0
// when every check passed.
//
// The controls' places are checked at the screen's density: each position
// and size of the layout at 96 dpi, scaled by dpi / 96 and rounded to the
// nearest pixel.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "expected_board.h"
#include "remote_window.h"
#include "window_layout.h"

namespace digitwin_driver {
namespace {

// Runs one fixed script of a user's session against the running program and checks each visible
// result against the driver's own model of the board. Play starts the program, builds a Driver on
// it and calls FindWindows first, because the other checks work on the window handles it stores.
// Input goes in as clicks, keys, menu commands and up-down positions, and results are read back as
// window texts, grid cells and button states. An ExpectedBoard read from the same puzzle file is
// changed alongside the game, so the order of model changes and checks in Play matters. A failed
// check is counted and the script goes on, except where the window or a puzzle file is missing.
constexpr DWORD WindowLimitMs = 30000;
// An upper limit, not a delay: CheckBoard, for one, compares every 20 ms and leaves at the first
// match, so a larger value costs time only when the board stays wrong.
constexpr DWORD ChangeLimitMs = 10000;
// How long nothing may appear after a command that shows no box.
constexpr DWORD QuietMs = 500;

namespace layout = digitwin::layout;

// A UTF-8 text of the window's description as the Win32 API has it.
std::wstring Wide(std::string_view text) {
    const int size = static_cast<int>(text.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

const std::wstring Caption = Wide(layout::Caption);
const std::wstring DialogTitle = Wide(layout::OpenDialog.title);

// The controls' IDs run from Label5's in the order of the description's
// rows (see window/win32/control_ids.h); the menu's commands are their own.
enum Id : int {
    Label5 = 1001,
    StGr1 = 1002,
    EdtI = 1005,
    UdI = 1006,
    EdtJ = 1008,
    UdJ = 1009,
    EdtK = 1011,
    UdK = 1012,
    BbMakeChoice = 1013,
    BbCancel = 1014,
    SbHelp = 1015,
    SbAuto = 1016,
    N2 = 2002,
    N4 = 2004,
    N6 = 2006,
};
constexpr int IdOfRow(std::size_t row) {
    return Label5 + static_cast<int>(row);
}
static_assert(IdOfRow(layout::IndexOf("StGr1")) == StGr1 &&
              IdOfRow(layout::IndexOf("edtI")) == EdtI &&
              IdOfRow(layout::IndexOf("edtJ")) == EdtJ &&
              IdOfRow(layout::IndexOf("edtK")) == EdtK && IdOfRow(layout::IndexOf("udI")) == UdI &&
              IdOfRow(layout::IndexOf("udJ")) == UdJ && IdOfRow(layout::IndexOf("udK")) == UdK &&
              IdOfRow(layout::IndexOf("bbMakeChoice")) == BbMakeChoice &&
              IdOfRow(layout::IndexOf("bbCancel")) == BbCancel &&
              IdOfRow(layout::IndexOf("sbHelp")) == SbHelp &&
              IdOfRow(layout::IndexOf("sbAuto")) == SbAuto);

// The window class of a control of kind.
const wchar_t* ClassOfKind(layout::ControlKind kind) {
    switch (kind) {
        case layout::ControlKind::Label:
            return L"Static";
        case layout::ControlKind::Grid:
            return L"TStringGrid";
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

// The box texts are compared whole by CheckText, so the CR LF pairs count, and so does the blank
// before the line break in NotFound.
constexpr std::wstring_view Refused = L"It's impossible! Try again...";
constexpr std::wstring_view Won = L"Вы выиграли!";
constexpr std::wstring_view DeadEnd =
    L"Вы в тупике!\r\nНет вариантов для некоторых клеток (см < >)";
constexpr std::wstring_view About =
    L"Специально для лекции по ПЯВУ\r\nРасставьте цифры от 1 до 9 так, чтобы они не "
    L"повторялись\r\nв строке, столбце, квадрате...";
constexpr std::wstring_view NotFound = L"Input file open error! \r\nEInOutError: File not found";

class Driver {
  public:
    Driver(RemoteProgram& program, std::wstring folder, int dpi)
        : program_(program), folder_(std::move(folder)), dpi_(dpi) {}

    int Failures() const { return failures_; }

    // Flushes after each line, so that the results so far are out even if the driver is later
    // stopped in the middle of a wait. A failure only raises failures_, from which Play makes its
    // result at the end.
    void Check(bool passed, const std::string& what) {
        std::printf("%s %s\n", passed ? "ok" : "FAILED", what.c_str());
        std::fflush(stdout);
        failures_ += passed ? 0 : 1;
    }
    // The actual text is printed on success too; the expected one is added only when they differ.
    void CheckText(std::wstring_view actual, std::wstring_view expected, const std::string& what) {
        Check(actual == expected,
              what + ": \"" + Printable(actual) + "\"" +
                  (actual == expected ? std::string()
                                      : ", expected \"" + Printable(expected) + "\""));
    }

    bool FindWindows() {
        main_ = WaitForWindow(WindowLimitMs,
                              [&] { return FindTopLevel(program_.Id(), L"TfrmMain", L""); });
        Check(main_ != nullptr, "the main window of class TfrmMain appears");
        if (main_ == nullptr) {
            return false;
        }
        grid_ = GetDlgItem(main_, StGr1);
        const bool table = grid_ != nullptr &&
                           Eventually(WindowLimitMs, [&] { return gridTable_.Connect(grid_); });
        Check(table, "the grid gives its accessible table");
        return table;
    }

    HWND Control(Id id) const { return GetDlgItem(main_, id); }
    HWND MainWindow() const { return main_; }

    void CheckWindow() {
        CheckText(TextOf(main_), Caption, "the caption");
        RECT client{};
        GetClientRect(main_, &client);
        const layout::Size size = layout::ClientSize;
        Check(client.right == Scaled(size.width) && client.bottom == Scaled(size.height),
              "client area " + std::to_string(client.right) + " x " +
                  std::to_string(client.bottom) + " (" + std::to_string(size.width) + " x " +
                  std::to_string(size.height) + " at 96 dpi)");
        const LONG_PTR style = GetWindowLongPtrW(main_, GWL_STYLE);
        Check((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) &&
                  (style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX) && !(style & WS_THICKFRAME),
              "a fixed border with the system menu and minimize, no maximize");
        Check(GetMenu(main_) != nullptr, "a menu bar");
    }

    void CheckLayout() {
        for (std::size_t i = 0; i < layout::ControlCount; ++i) {
            const layout::ControlRow& row = layout::Controls[i];
            const layout::Place& placed = row.place;
            const std::string name(row.name);
            const int id = IdOfRow(i);
            HWND control = GetDlgItem(main_, id);
            if (control == nullptr) {
                Check(false, name + ": no child with ID " + std::to_string(id));
                continue;
            }
            const RECT rect = RectInClient(main_, control);
            const bool same = rect.left == Scaled(placed.left) && rect.top == Scaled(placed.top) &&
                              rect.right - rect.left == Scaled(placed.width) &&
                              rect.bottom - rect.top == Scaled(placed.height);
            Check(same,
                  name + " at " + std::to_string(rect.left) + ", " + std::to_string(rect.top) +
                      ", " + std::to_string(rect.right - rect.left) + " x " +
                      std::to_string(rect.bottom - rect.top) + " (" + std::to_string(placed.left) +
                      ", " + std::to_string(placed.top) + ", " + std::to_string(placed.width) +
                      " x " + std::to_string(placed.height) + " at 96 dpi)");
            Check(CompareStringOrdinal(ClassOf(control).c_str(), -1, ClassOfKind(row.kind), -1,
                                       TRUE) == CSTR_EQUAL,
                  name + " of class " + Printable(ClassOf(control)));
            // The grid's and the up-downs' window texts are no texts shown.
            if (row.kind != layout::ControlKind::Grid && row.kind != layout::ControlKind::UpDown) {
                CheckText(TextOf(control), Wide(row.text), name + " text");
            }
        }
        for (Id edit : {EdtI, EdtJ, EdtK}) {
            Check((GetWindowLongPtrW(Control(edit), GWL_STYLE) & ES_READONLY) != 0,
                  "edit " + std::to_string(edit) + " is read-only");
        }
    }

    // The grid at start: the header digits, an empty corner and board.
    void CheckStartGrid() {
        // Both flags begin true and can only fall to false; after the first mismatch the && skips
        // further reads for that flag. Here n serves twice, as the number of a header cell and as
        // the board row whose nine columns are read.
        bool headers = true;
        bool empty = true;
        std::wstring text;
        for (int n = 1; n <= 9; ++n) {
            const std::wstring digit(1, static_cast<wchar_t>(L'0' + n));
            headers =
                headers && Cell(n, 0, text) && text == digit && Cell(0, n, text) && text == digit;
            for (int column = 1; column <= 9; ++column) {
                empty = empty && Cell(column, n, text) && text.empty();
            }
        }
        Check(headers, "the header row and column read 1 to 9");
        Check(Cell(0, 0, text) && text.empty(), "the corner cell is empty");
        Check(empty, "the 81 board cells are empty");
    }

    // The handler goes on after a box or the dialog has gone, so a state
    // that follows them is waited for.
    void CheckPlayButtons(bool enabled, const std::string& when) {
        const BOOL wanted = enabled ? TRUE : FALSE;
        // All three buttons must have the wanted state in the same look. IsWindowEnabled tells a
        // button's own state, so the answer also holds while a message box has disabled the main
        // window around it.
        const bool state = Eventually(ChangeLimitMs, [&] {
            return IsWindowEnabled(Control(BbMakeChoice)) == wanted &&
                   IsWindowEnabled(Control(SbHelp)) == wanted &&
                   IsWindowEnabled(Control(SbAuto)) == wanted;
        });
        Check(state, std::string("the play buttons are ") + (enabled ? "enabled" : "disabled") +
                         " " + when);
        // Looked at once after the wait, and expected disabled whatever `enabled` says.
        Check(!IsWindowEnabled(Control(BbCancel)), "bbCancel is disabled " + when);
    }

    // Waits until the grid shows `expected` (plain or hint texts) in all 81
    // board cells; reports the first cell that differs when it does not.
    void CheckBoard(const ExpectedBoard& expected, bool hints, const std::string& what) {
        std::string differs;
        const ULONGLONG end = GetTickCount64() + ChangeLimitMs;
        // The body runs before the time is looked at, so at least one comparison is made. When the
        // time is up, differs holds the difference from the last try, not from the first.
        do {
            differs = FirstDifference(expected, hints);
            if (differs.empty()) {
                break;
            }
            Sleep(20);
        } while (GetTickCount64() < end);
        Check(differs.empty(), what + (differs.empty() ? "" : ": " + differs));
    }

    // A message box of the program: the main window takes no input while it
    // is open, it has one OK button, and OK closes it. Returns after it has
    // gone; `whileOpen` runs while it is open.
    template <typename WhileOpen>
    void ExpectBox(std::wstring_view text, const std::string& what, WhileOpen whileOpen) {
        // Without a box the method returns early, so whileOpen does not run and its checks print
        // nothing; the one failure here stands for them all.
        HWND box = WaitForWindow(ChangeLimitMs,
                                 [&] { return FindTopLevel(program_.Id(), L"#32770", Caption); });
        Check(box != nullptr, what + ": a message box titled \"Судоку\" appears");
        if (box == nullptr) {
            return;
        }
        CheckText(MessageBoxText(box), text, what + ": its text");
        // A modal message box disables its owner, which is what this sees.
        Check(Eventually(ChangeLimitMs, [&] { return !IsWindowEnabled(main_); }),
              what + ": the main window takes no input meanwhile");
        int buttons = 0;
        HWND ok = nullptr;
        // Counts the visible buttons only, as the box's text and icon are child windows too. The
        // one found must also be the control with the ID IDOK, so a single button of another kind
        // fails.
        for (HWND child : ChildrenOf(box)) {
            if (CompareStringOrdinal(ClassOf(child).c_str(), -1, L"Button", -1, TRUE) ==
                    CSTR_EQUAL &&
                IsWindowVisible(child)) {
                ++buttons;
                ok = child;
            }
        }
        Check(buttons == 1 && ok == GetDlgItem(box, IDOK), what + ": one OK button");
        whileOpen();
        PostClick(GetDlgItem(box, IDOK));
        // The wait ends on a handle that is not null, so the lambda gives null while the box
        // exists and main_ once it is gone; main_ serves only as such a handle.
        const HWND gone =
            WaitForWindow(ChangeLimitMs, [&] { return IsWindow(box) ? nullptr : main_; });
        Check(gone != nullptr, what + ": OK closes the box");
    }
    void ExpectBox(std::wstring_view text, const std::string& what) {
        ExpectBox(text, what, [] {});
    }

    void ExpectNoBox(const std::string& what) {
        // That nothing appears cannot be seen early, so the whole QuietMs is slept through before
        // the one look; each call adds half a second to the run.
        Sleep(QuietMs);
        Check(FindTopLevel(program_.Id(), L"#32770", L"") == nullptr, what + ": no box appears");
    }

    // Opens the file dialog by the menu, checks the name it proposes, types
    // `name` unless it is empty, and confirms.
    void Load(const std::wstring& name, std::wstring_view proposed, const std::string& what) {
        PostMenuCommand(main_, N2);
        HWND dialog = WaitForWindow(
            WindowLimitMs, [&] { return FindTopLevel(program_.Id(), L"#32770", DialogTitle); });
        Check(dialog != nullptr, what + ": the file dialog opens");
        if (dialog == nullptr) {
            return;
        }
        HWND field = GetDlgItem(dialog, 1148);  // cmb13, the name's combo box
        if (field == nullptr) {
            field = GetDlgItem(dialog, 1152);  // edt1, the name's edit
        }
        Check(field != nullptr, what + ": the dialog has a file name field");
        if (field == nullptr) {
            return;
        }
        // The proposal has to be read before WM_SETTEXT below overwrites it. An empty `proposed`
        // skips this check, and an empty `name` leaves the field alone, so that OK confirms what
        // the dialog proposed.
        if (!proposed.empty()) {
            CheckText(TextOf(field), proposed, what + ": the proposed name");
        }
        if (!name.empty()) {
            DWORD_PTR unused = 0;
            // Windows carries the string of WM_SETTEXT over to the other process, so a pointer of
            // the driver's own works here. The 5000 ms limit keeps a program that no longer
            // answers from holding the driver for good.
            SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()),
                                SMTO_BLOCK, 5000, &unused);
        }
        PostClick(GetDlgItem(dialog, IDOK));
        const HWND gone =
            WaitForWindow(WindowLimitMs, [&] { return IsWindow(dialog) ? nullptr : main_; });
        Check(gone != nullptr, what + ": OK closes the dialog");
    }

    // Sets the three up-downs, then checks that the edits followed: after SetMove(1, 3, 7) they
    // must read "1 3 7". The move itself is made only by the caller's click or key afterwards.
    void SetMove(int row, int column, int value) {
        const std::pair<Id, int> positions[] = {{UdI, row}, {UdJ, column}, {UdK, value}};
        for (const auto& [upDown, position] : positions) {
            DWORD_PTR unused = 0;
            SendMessageTimeoutW(Control(upDown), UDM_SETPOS32, 0, position, SMTO_BLOCK, 5000,
                                &unused);
        }
        const std::wstring expected[] = {std::to_wstring(row), std::to_wstring(column),
                                         std::to_wstring(value)};
        CheckText(
            TextOf(Control(EdtI)) + L" " + TextOf(Control(EdtJ)) + L" " + TextOf(Control(EdtK)),
            expected[0] + L" " + expected[1] + L" " + expected[2],
            "the edits show the up-down positions");
    }

    std::wstring PuzzlePath(const wchar_t* name) const { return folder_ + L"\\puzzles\\" + name; }

    bool Cell(int column, int row, std::wstring& text) const {
        return gridTable_.CellText(column, row, text);
    }

  private:
    // MulDiv rounds to the nearest whole number, halves upward for these positive sizes: 30 at 120
    // dpi is 37.5 and gives 38. Plain integer division would give 37 and fail the check.
    int Scaled(int pixelsAt96) const { return MulDiv(pixelsAt96, dpi_, 96); }

    // Goes row by row and stops at the first cell that is wrong or unreadable. An empty result
    // means that all 81 cells match, which is what ends the wait in CheckBoard.
    std::string FirstDifference(const ExpectedBoard& expected, bool hints) const {
        std::wstring text;
        for (int row = 1; row <= 9; ++row) {
            for (int column = 1; column <= 9; ++column) {
                const std::wstring want =
                    hints ? expected.HintText(row, column) : expected.PlainText(row, column);
                if (!Cell(column, row, text)) {
                    return "cell (" + std::to_string(column) + ", " + std::to_string(row) +
                           ") cannot be read";
                }
                if (text != want) {
                    return "cell (" + std::to_string(column) + ", " + std::to_string(row) +
                           ") shows \"" + Printable(text) + "\", expected \"" + Printable(want) +
                           "\"";
                }
            }
        }
        return "";
    }

    RemoteProgram& program_;
    std::wstring folder_;
    int dpi_;
    HWND main_ = nullptr;
    HWND grid_ = nullptr;
    RemoteGridTable gridTable_;
    int failures_ = 0;
};

// Writes the client area's place on the screen and waits for the screenshot.
void HoldForScreenshot(Driver& driver, const std::wstring& shotFile) {
    // The separators come with the first timer tick, 800 ms after start.
    Sleep(1500);
    POINT origin{0, 0};
    ClientToScreen(driver.MainWindow(), &origin);
    RECT client{};
    GetClientRect(driver.MainWindow(), &client);
    // The file is closed before the wait begins, so its line is complete on disk while the other
    // side works.
    if (FILE* file = _wfopen(shotFile.c_str(), L"w")) {
        std::fprintf(file, "%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
        std::fclose(file);
    }
    const std::wstring done = shotFile + L".done";
    const ULONGLONG end = GetTickCount64() + 60000;
    // Gives up after 60 seconds, and the check below then fails, but the session goes on.
    while (GetFileAttributesW(done.c_str()) == INVALID_FILE_ATTRIBUTES && GetTickCount64() < end) {
        Sleep(50);
    }
    driver.Check(GetFileAttributesW(done.c_str()) != INVALID_FILE_ATTRIBUTES,
                 "the screenshot was taken");
}

// The first empty cell with a single candidate: a move that is allowed and
// keeps the puzzle solvable.
bool SingleCandidateMove(const ExpectedBoard& board, int& row, int& column, int& value) {
    // The caller's row and column are themselves the loop counters, so on true they stand at the
    // cell found. On false both are left at 10, outside the board.
    for (row = 1; row <= 9; ++row) {
        for (column = 1; column <= 9; ++column) {
            const std::wstring free = board.Candidates(row, column);
            if (board.Empty(row, column) && free.size() == 1) {
                value = free[0] - L'0';
                return true;
            }
        }
    }
    return false;
}

// The first empty cell with its smallest candidate.
bool AllowedMove(const ExpectedBoard& board, int& row, int& column, int& value) {
    // Such a move may leave the puzzle without a solution, so Play makes it as the last move on
    // its board, just before loading the next puzzle.
    for (row = 1; row <= 9; ++row) {
        for (column = 1; column <= 9; ++column) {
            const std::wstring free = board.Candidates(row, column);
            if (board.Empty(row, column) && !free.empty()) {
                value = free[0] - L'0';
                return true;
            }
        }
    }
    return false;
}

int Play(const std::wstring& folder, const std::wstring& shotFile) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    RemoteProgram program(folder + L"\\digitwin.exe", folder);
    Driver driver(program, folder, dpi);
    driver.Check(dpi > 0, "the screen has " + std::to_string(dpi) + " dpi");
    driver.Check(program.Started(), "digitwin.exe starts");
    if (!program.Started() || !driver.FindWindows()) {
        return 1;
    }

    // ---- At start ----
    driver.CheckWindow();
    driver.CheckLayout();
    driver.CheckStartGrid();
    driver.CheckPlayButtons(false, "at start");
    if (!shotFile.empty()) {
        HoldForScreenshot(driver, shotFile);
    }

    // ---- The proposed puzzle, a hint, a refused and an allowed move ----
    auto sample = ExpectedBoard::Read(driver.PuzzlePath(L"cydokyp1.txt"));
    auto easy = ExpectedBoard::Read(driver.PuzzlePath(L"easy-01.txt"));
    auto deadEnd = ExpectedBoard::Read(driver.PuzzlePath(L"deadend-01.txt"));
    driver.Check(sample && easy && deadEnd, "the bundled puzzles can be read");
    // The boards are dereferenced from here on, so the script cannot go on without all three.
    if (!sample || !easy || !deadEnd) {
        return 1;
    }
    // Confirming the proposal loads the bundled sample: the dialog opened
    // in the puzzles folder beside the program.
    driver.Load(L"", L"cydokyp1.txt", "load the proposed cydokyp1.txt");
    driver.CheckBoard(*sample, false, "the grid shows cydokyp1.txt");
    driver.ExpectNoBox("a good load");
    driver.CheckPlayButtons(true, "after a good load");

    PostClick(driver.Control(SbHelp));
    driver.CheckBoard(*sample, true, "the hint shows the candidates of cydokyp1.txt");
    driver.ExpectNoBox("a hint without a dead end");
    driver.CheckPlayButtons(true, "after a hint without a dead end");

    int row = 1;
    int column = 1;
    // Finds the first given cell of row 1. The row must hold at least one, as nothing else ends
    // the loop.
    while (sample->Empty(row, column)) {
        ++column;
    }
    const int given = sample->Digit(row, column);
    // Picks a digit other than the given one: 4 is tried with 5, and 9 with 1, so the value stays
    // within 1 to 9.
    driver.SetMove(row, column, given == 9 ? 1 : given + 1);
    PostClick(driver.Control(BbMakeChoice));
    driver.ExpectBox(Refused, "a move into a given cell", [&] {
        driver.CheckBoard(*sample, true, "the hints stay while the refusal is shown");
    });
    // Together with the check made while the box was open, this pins the order: the hints go only
    // after the refusal is confirmed.
    driver.CheckBoard(*sample, false, "after the refusal the plain board is shown again");
    driver.CheckPlayButtons(true, "after a refused move");

    int value = 0;
    driver.Check(SingleCandidateMove(*sample, row, column, value), "cydokyp1.txt has a single");
    driver.SetMove(row, column, value);
    PostClick(driver.Control(BbMakeChoice));
    // The model makes the same move before the comparison; without this, CheckBoard would wait for
    // the old board and fail.
    sample->Place(row, column, value);
    driver.CheckBoard(*sample, false, "an allowed move places its digit");
    driver.ExpectNoBox("an allowed move");

    // ---- The keys of the buttons: F2 the hint, Enter the move ----
    PostKey(driver.Control(StGr1), VK_F2);
    driver.CheckBoard(*sample, true, "F2 on the grid shows the hint");
    driver.Check(AllowedMove(*sample, row, column, value), "cydokyp1.txt has an allowed move");
    driver.SetMove(row, column, value);
    // Enter goes to the grid, not to the button, and must still act as bbMakeChoice does. The
    // hints from F2 are showing at this point, so the check below also sees them replaced by the
    // plain board.
    PostKey(driver.Control(StGr1), VK_RETURN);
    sample->Place(row, column, value);
    driver.CheckBoard(*sample, false, "Enter on the grid makes the move");
    driver.ExpectNoBox("a move by Enter");

    // ---- The auto-move to a win ----
    driver.Load(driver.PuzzlePath(L"easy-01.txt"), L"", "load easy-01.txt");
    driver.CheckBoard(*easy, false, "the grid shows easy-01.txt");
    driver.CheckPlayButtons(true, "after loading easy-01.txt");
    // Changes the model in place, so it has to come after the check of the freshly loaded board
    // and before the click whose result it predicts.
    easy->FillSingles();
    driver.Check(easy->Full(), "easy-01.txt is solved by the auto-move alone");
    PostClick(driver.Control(SbAuto));
    driver.ExpectBox(Won, "the auto-move fills the board", [&] {
        driver.CheckBoard(*easy, false, "the full board is shown before the win");
        // The buttons are still enabled while the win is shown, and are disabled only after OK, as
        // the check after the box expects.
        driver.CheckPlayButtons(true, "while the win is shown");
    });
    driver.CheckPlayButtons(false, "after the win");

    // ---- A dead end found by the hint ----
    driver.Load(driver.PuzzlePath(L"deadend-01.txt"), L"", "load deadend-01.txt");
    driver.CheckPlayButtons(true, "after loading deadend-01.txt");
    // Tests the puzzle file by the driver's own rules, so that a changed file is told apart from a
    // program that misses the dead end.
    driver.Check(deadEnd->HasDeadEnd(), "deadend-01.txt has a dead end");
    PostClick(driver.Control(SbHelp));
    driver.ExpectBox(DeadEnd, "the hint on deadend-01.txt", [&] {
        driver.CheckBoard(*deadEnd, true, "the hint display is shown before the dead end box");
    });
    driver.CheckPlayButtons(false, "after the dead end");
    driver.CheckBoard(*deadEnd, true, "the hint display stays after the dead end");

    // ---- A file that does not exist, the about box, the exit ----
    driver.Load(driver.PuzzlePath(L"no-such-puzzle.txt"), L"", "load a missing file");
    driver.ExpectBox(NotFound, "the missing file");
    // The dead end had already disabled the buttons, so this sees that a failed load does not
    // enable them.
    driver.CheckPlayButtons(false, "after the missing file");
    // The grid still shows the dead end's hints, so the model of that earlier puzzle is the one to
    // compare with.
    driver.CheckBoard(*deadEnd, true, "the grid keeps its texts after a failed load");

    PostMenuCommand(driver.MainWindow(), N6);
    driver.ExpectBox(About, "the about box");

    PostMenuCommand(driver.MainWindow(), N4);
    // Starts at 1 so that it does not read as success before WaitForExit has filled it in; the &&
    // looks at it only after the wait has succeeded.
    DWORD exitCode = 1;
    driver.Check(program.WaitForExit(WindowLimitMs, exitCode) && exitCode == 0,
                 "the exit item ends the program with exit code 0");
    std::printf("%d check(s) failed\n", driver.Failures());
    return driver.Failures() == 0 ? 0 : 1;
}

// `digitwin.exe puzzle` started in folder: the puzzle is loaded at start as
// one chosen in the dialog.
int OpenAtStart(const std::wstring& folder, const std::wstring& puzzle) {
    RemoteProgram program(folder + L"\\digitwin.exe", folder, L"\"" + puzzle + L"\"");
    Driver driver(program, folder, 96);
    driver.Check(program.Started(), "digitwin.exe " + Printable(puzzle) + " starts");
    if (!program.Started() || !driver.FindWindows()) {
        return 1;
    }
    wchar_t full[MAX_PATH] = {};
    const DWORD length =
        GetFullPathNameW((folder + L"\\" + puzzle).c_str(), MAX_PATH, full, nullptr);
    const std::wstring path(full, length < MAX_PATH ? length : 0);
    if (auto board = ExpectedBoard::Read(path)) {
        driver.CheckBoard(*board, false, "the grid shows " + Printable(puzzle) + " at start");
        driver.ExpectNoBox("a good load at start");
        driver.CheckPlayButtons(true, "after the load at start");
    } else {
        driver.ExpectBox(NotFound, "the missing file at start");
        driver.CheckPlayButtons(false, "after the missing file at start");
        driver.CheckStartGrid();
    }
    // The dialog proposes the file next, by its full path; cancelled.
    PostMenuCommand(driver.MainWindow(), N2);
    HWND dialog = WaitForWindow(WindowLimitMs,
                                [&] { return FindTopLevel(program.Id(), L"#32770", DialogTitle); });
    driver.Check(dialog != nullptr, "the file dialog opens");
    if (dialog != nullptr) {
        HWND field = GetDlgItem(dialog, 1148);
        if (field == nullptr) {
            field = GetDlgItem(dialog, 1152);
        }
        // The system's dialog opens in the file's folder with its name.
        const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
        driver.CheckText(field != nullptr ? TextOf(field) : L"", name,
                         "the dialog proposes the file from the command line");
        PostClick(GetDlgItem(dialog, IDOK));
        driver.Check(WaitForWindow(WindowLimitMs,
                                   [&] {
                                       return IsWindow(dialog) ? nullptr : driver.MainWindow();
                                   }) != nullptr,
                     "OK closes the dialog");
        if (auto board = ExpectedBoard::Read(path)) {
            driver.CheckBoard(*board, false, "confirming the proposal loads the same file");
            driver.ExpectNoBox("the same file again");
        } else {
            driver.ExpectBox(NotFound, "the missing file again");
        }
    }
    PostMenuCommand(driver.MainWindow(), N4);
    DWORD exitCode = 1;
    driver.Check(program.WaitForExit(WindowLimitMs, exitCode) && exitCode == 0,
                 "the exit item ends the program with exit code 0");
    std::printf("%d check(s) failed\n", driver.Failures());
    return driver.Failures() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace digitwin_driver

int wmain(int argc, wchar_t* argv[]) {
    // The grid's cells are read through COM.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::fprintf(stderr, "digitwin_driver: COM does not start\n");
        return 2;
    }
    const bool open = argc == 4 && std::wstring_view(argv[2]) == L"--open";
    if (argc < 2 || argc > 4 || (argc == 4 && !open)) {
        std::fprintf(stderr, "usage: digitwin_driver FOLDER [SHOT-FILE | --open PUZZLE]\n");
        return 2;
    }
    wchar_t folder[MAX_PATH];
    if (GetFullPathNameW(argv[1], MAX_PATH, folder, nullptr) == 0) {
        std::fprintf(stderr, "digitwin_driver: bad folder\n");
        return 2;
    }
    if (open) {
        return digitwin_driver::OpenAtStart(folder, argv[3]);
    }
    return digitwin_driver::Play(folder, argc == 3 ? argv[2] : L"");
}
