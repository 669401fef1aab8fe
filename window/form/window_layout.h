// SPDX-License-Identifier: MIT
// The main window described once, for every view and every tool that checks
// one: each control with its form name, kind, place at 96 dpi, text, tab
// stop and key; the menu with its Alt letters on both keyboard layouts; the
// client area, the timer, the up-downs' range, the grid's geometry with its
// separators, and the file dialog. A view builds its controls from these
// rows and scales the places to its density; a new control or text is one
// row here.
//
// Texts are UTF-8. Places are in the client area's pixels at 96 dpi.
#pragma once

#include <cstddef>
#include <string_view>

namespace digitwin::layout {

struct Size {
    int width, height;
};
struct Place {
    int left, top, width, height;
};

// The caption of the window and of every message box.
inline constexpr std::string_view Caption = "Судоку";
// The client area below the menu bar, which never changes size.
inline constexpr Size ClientSize{687, 399};

enum class ControlKind {
    Label,        // a text; a label's box may grow to fit its text
    Grid,         // the board grid StGr1
    ValueEdit,    // a read-only edit that shows its up-down's position
    UpDown,       // the arrows that step a value edit
    Button,       // a push button with a picture
    SpeedButton,  // a flat button with a picture that takes no focus
};

// The picture a button shows beside its caption.
enum class ButtonPicture { None, CheckMark, Cross, LightBulb, Computer };

struct ControlRow {
    std::string_view name;  // the form's name of the control
    ControlKind kind;
    Place place;
    std::string_view text;  // the caption or the first text shown
    // What a screen reader says for it where that differs from text (a
    // colon would be said as a word); empty: text.
    std::string_view spokenName;
    int tabStop;           // its place in the tab order, 1 first; 0: none
    std::string_view key;  // the key that presses it, for a control without focus
    // A label: the control it names. An up-down: the edit it steps.
    std::string_view partner;
    bool defaultButton;  // Enter presses it
    ButtonPicture picture;
};

// In the order of creation: each label just before the control it names,
// as screen readers look for it. The buttons start disabled; bbCancel stays
// so, since taking back a move is not offered.
inline constexpr ControlRow Controls[] = {
    // clang-format off
    {"Label5", ControlKind::Label, {8, 8, 88, 16}, "Матрица игры:", "Матрица игры", 0, "", "StGr1", false, ButtonPicture::None},
    {"StGr1", ControlKind::Grid, {8, 30, 665, 265}, "", "Матрица игры", 1, "", "", false, ButtonPicture::None},
    {"Label1", ControlKind::Label, {8, 312, 53, 16}, "Ваш ход:", "Ваш ход", 0, "", "", false, ButtonPicture::None},
    {"Label2", ControlKind::Label, {82, 312, 41, 16}, "Строка", "", 0, "", "edtI", false, ButtonPicture::None},
    {"edtI", ControlKind::ValueEdit, {144, 309, 81, 24}, "5", "Строка", 2, "", "", false, ButtonPicture::None},
    {"udI", ControlKind::UpDown, {225, 309, 16, 24}, "", "Строка", 0, "", "edtI", false, ButtonPicture::None},
    {"Label3", ControlKind::Label, {82, 342, 49, 16}, "Столбец", "", 0, "", "edtJ", false, ButtonPicture::None},
    {"edtJ", ControlKind::ValueEdit, {144, 339, 81, 24}, "5", "Столбец", 3, "", "", false, ButtonPicture::None},
    {"udJ", ControlKind::UpDown, {225, 339, 16, 24}, "", "Столбец", 0, "", "edtJ", false, ButtonPicture::None},
    {"Label4", ControlKind::Label, {82, 372, 56, 16}, "Значение", "", 0, "", "edtK", false, ButtonPicture::None},
    {"edtK", ControlKind::ValueEdit, {144, 369, 81, 24}, "5", "Значение", 4, "", "", false, ButtonPicture::None},
    {"udK", ControlKind::UpDown, {225, 369, 16, 24}, "", "Значение", 0, "", "edtK", false, ButtonPicture::None},
    {"bbMakeChoice", ControlKind::Button, {256, 310, 145, 81}, "Сделать ход", "", 5, "", "", true, ButtonPicture::CheckMark},
    {"bbCancel", ControlKind::Button, {407, 310, 145, 81}, "Отменить ход", "", 6, "", "", false, ButtonPicture::Cross},
    {"sbHelp", ControlKind::SpeedButton, {558, 310, 115, 41}, "Подсказка", "", 0, "F2", "", false, ButtonPicture::LightBulb},
    {"sbAuto", ControlKind::SpeedButton, {558, 350, 115, 41}, "Автоход", "", 0, "F3", "", false, ButtonPicture::Computer},
    // clang-format on
};
inline constexpr std::size_t ControlCount = std::size(Controls);

// The place among the rows of the control named name; ControlCount when
// no control has that name.
constexpr std::size_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        if (Controls[i].name == name) {
            return i;
        }
    }
    return ControlCount;
}
// The row of the control named name: a name of no control does not
// compile.
consteval const ControlRow& RowOf(std::string_view name) {
    const std::size_t index = IndexOf(name);
    if (index == ControlCount) {
        throw "no control has that name";
    }
    return Controls[index];
}
// The name a screen reader says for a control.
constexpr std::string_view SpokenNameOf(const ControlRow& row) {
    return row.spokenName.empty() ? row.text : row.spokenName;
}

namespace checks {
// Every partner named is a control, and the tab stops run 1, 2, ... in the
// order of the rows.
constexpr bool ControlsAreConsistent() {
    int nextTabStop = 1;
    for (const ControlRow& row : Controls) {
        if (!row.partner.empty() && IndexOf(row.partner) == ControlCount) {
            return false;
        }
        if (row.tabStop != 0) {
            if (row.tabStop != nextTabStop) {
                return false;
            }
            ++nextTabStop;
        }
    }
    return true;
}
static_assert(ControlsAreConsistent());
}  // namespace checks

// The menu bar's menus and their items, in order.
enum class MenuKind {
    Menu,       // a menu of the menu bar; the items up to the next are its own
    Item,       // a command
    Separator,  // a line between items
};
struct MenuRow {
    std::string_view name;  // the form's name
    MenuKind kind;
    std::string_view text;  // with "&" before the Alt letter
    // The Alt letter, upper case, and the Latin key that carries it on a
    // Russian keyboard (QWERTY over ЙЦУКЕН), so that it works in both
    // layouts; empty for a separator.
    std::string_view letter;
    char latinKey;
};
inline constexpr MenuRow Menu[] = {
    {"N1", MenuKind::Menu, "&Файл", "Ф", 'A'},
    {"N2", MenuKind::Item, "&Загрузить из файла...", "З", 'P'},
    {"N3", MenuKind::Separator, "", "", '\0'},
    {"N4", MenuKind::Item, "&Выход", "В", 'D'},
    {"N5", MenuKind::Menu, "&Помощь", "П", 'G'},
    {"N7", MenuKind::Item, "&Разделители", "Р", 'H'},
    {"N8", MenuKind::Separator, "", "", '\0'},
    {"N6", MenuKind::Item, "&О программе...", "О", 'J'},
};
namespace checks {
// Each Alt letter is the one its text marks with "&".
constexpr bool MenuLettersMatchTexts() {
    for (const MenuRow& row : Menu) {
        const std::size_t amp = row.text.find('&');
        const bool marked = amp != std::string_view::npos &&
                            row.text.substr(amp + 1, row.letter.size()) == row.letter;
        if (row.kind != MenuKind::Separator && !marked) {
            return false;
        }
    }
    return true;
}
static_assert(MenuLettersMatchTexts());
}  // namespace checks

// The menu bar's own name.
inline constexpr std::string_view MenuBarName = "MainMenu1";

// The timer Timer1, which draws the separators on its ticks.
inline constexpr std::string_view TimerName = "Timer1";
inline constexpr int TimerIntervalMs = 800;

// The three up-downs udI, udJ, udK: the row, column and value of a move.
struct UpDownRange {
    int minimum, maximum, start;
};
inline constexpr UpDownRange UpDownValues{1, 9, 5};

// The grid StGr1: 10 x 10 cells of 64 x 24 px with 1 px lines after each,
// row 0 and column 0 the headers; grid column c starts at x = 65 c and row
// r at y = 25 r, so the table is 650 x 250 px.
struct GridGeometry {
    int cellCount;
    int columnPitch;  // a cell's width and its line
    int rowPitch;     // a cell's height and its line
    int lineWidth;
};
inline constexpr GridGeometry Grid{10, 65, 25, 1};

// The four thick lines between the boxes: pens of 3 px centred on the grid
// lines before columns 4 and 7 (x = 260 and 455, from y = 25 to 250) and
// before rows 4 and 7 (y = 100 and 175, from x = 65 to 650), drawn in this
// order: the two vertical ones first.
struct Separators {
    int penWidth;
    int boxLines[2];  // the grid lines, in cells from the table's edge
    int from, to;     // each line's span, in cells from the table's edge
};
inline constexpr Separators BoxSeparators{3, {4, 7}, 1, 10};

// The file dialog OpenDialog1.
struct FileDialog {
    std::string_view name;
    std::string_view title;
    std::string_view filterName;  // what the filter is shown as
    std::string_view filterPattern;
    std::string_view defaultSuffix;
};
inline constexpr FileDialog OpenDialog{"OpenDialog1", "Открыть файл с матрицей игры", "Текстовые",
                                       "*.txt", "txt"};

}  // namespace digitwin::layout
