// SPDX-License-Identifier: MIT
#include "key_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "window_layout.h"

namespace digitwin {
namespace {

// Checks which command DecideKey gives a key, and which menu entry a letter reaches. Described
// flattens a KeyDecision into one string, reading beside the command only the field that goes with
// it, so a single comparison covers both. The helpers below it take a Key by value and return the
// changed copy, so they nest in a table row, as in Repeated(Plain(KeyCode::F3)). The second test
// takes its expectations from layout::Menu itself, walking its rows in order and counting menus
// and positions as it goes.
std::string Described(const KeyDecision& decision) {
    switch (decision.command) {
        case KeyCommand::None:
            return "none";
        case KeyCommand::Ignore:
            return "ignore";
        case KeyCommand::PressDefaultButton:
            return "default button";
        case KeyCommand::PressButton:
            return "press " + std::string(decision.control);
        case KeyCommand::RepeatAnnouncement:
            return "repeat";
        case KeyCommand::OpenMenu:
            return "menu " + std::to_string(decision.menu);
        case KeyCommand::TypeOnGrid:
            // The literal becomes a std::string first: adding a char to a const char* would move
            // the pointer instead of appending.
            return std::string("type ") + decision.typed;
    }
    // Reached when command matches no case above; no row expects "?", so such a decision fails its
    // row.
    return "?";
}

Key Plain(KeyCode code, char32_t character = 0) {
    Key key;
    key.code = code;
    key.character = character;
    return key;
}
Key Shifted(Key key) {
    key.shift = true;
    return key;
}
Key Controlled(Key key) {
    key.control = true;
    return key;
}
Key Alted(Key key) {
    key.alt = true;
    return key;
}
Key Repeated(Key key) {
    key.repeated = true;
    return key;
}

// The focus matters for Enter and for typed characters: Enter on another button gives "none",
// leaving the key to that button, and a digit is typed only with the focus on the grid. Modifiers
// differ by key: Ctrl+Enter is ignored, while Ctrl+F2 gives "none".
TEST(KeyRules, EachKeyWhereTheFocusIs) {
    const struct {
        const char* what;
        Key key;
        FocusAt focus;
        std::string decided;
    } cases[] = {
        {"Enter on the grid", Plain(KeyCode::Enter), FocusAt::Grid, "default button"},
        {"Enter on the button", Plain(KeyCode::Enter), FocusAt::DefaultButton, "default button"},
        {"Enter on an edit", Plain(KeyCode::Enter), FocusAt::Elsewhere, "default button"},
        {"Enter on another button", Plain(KeyCode::Enter), FocusAt::OtherButton, "none"},
        {"Enter held", Repeated(Plain(KeyCode::Enter)), FocusAt::Grid, "ignore"},
        {"Shift+Enter", Shifted(Plain(KeyCode::Enter)), FocusAt::DefaultButton, "ignore"},
        {"Ctrl+Enter", Controlled(Plain(KeyCode::Enter)), FocusAt::Grid, "ignore"},
        {"F2", Plain(KeyCode::F2), FocusAt::Elsewhere, "press sbHelp"},
        {"F3", Plain(KeyCode::F3), FocusAt::Grid, "press sbAuto"},
        {"F3 held", Repeated(Plain(KeyCode::F3)), FocusAt::Grid, "ignore"},
        {"Ctrl+F2", Controlled(Plain(KeyCode::F2)), FocusAt::Grid, "none"},
        {"F5", Plain(KeyCode::F5), FocusAt::Grid, "repeat"},
        {"F5 held", Repeated(Plain(KeyCode::F5)), FocusAt::Grid, "ignore"},
        {"F10", Plain(KeyCode::F10), FocusAt::DefaultButton, "menu 0"},
        {"Shift+F10", Shifted(Plain(KeyCode::F10)), FocusAt::Grid, "none"},
        {"Alt+Ф", Alted(Plain(KeyCode::Character, U'ф')), FocusAt::Grid, "menu 0"},
        {"Alt+П", Alted(Plain(KeyCode::Character, U'П')), FocusAt::Grid, "menu 1"},
        {"Alt+A in the Latin layout", Alted(Plain(KeyCode::Character, U'a')), FocusAt::Grid,
         "menu 0"},
        {"Alt+G in the Latin layout", Alted(Plain(KeyCode::Character, U'G')), FocusAt::Elsewhere,
         "menu 1"},
        {"Alt+X, no menu's letter", Alted(Plain(KeyCode::Character, U'x')), FocusAt::Grid, "none"},
        {"a digit on the grid", Plain(KeyCode::Character, U'7'), FocusAt::Grid, "type 7"},
        {"a letter on the grid", Plain(KeyCode::Character, U'a'), FocusAt::Grid, "type a"},
        {"a space on the grid", Plain(KeyCode::Character, U' '), FocusAt::Grid, "none"},
        {"a Cyrillic letter on the grid", Plain(KeyCode::Character, U'ж'), FocusAt::Grid, "none"},
        {"Ctrl+7 on the grid", Controlled(Plain(KeyCode::Character, U'7')), FocusAt::Grid, "none"},
        {"a digit on an edit", Plain(KeyCode::Character, U'7'), FocusAt::Elsewhere, "none"},
        {"another key", Plain(KeyCode::Other), FocusAt::Grid, "none"},
    };
    for (const auto& c : cases) {
        // EXPECT lets the remaining rows run after a failure, and what tells which row failed.
        EXPECT_EQ(Described(DecideKey(c.key, c.focus)), c.decided) << c.what;
    }
}

TEST(KeyRules, EveryMenuLetterOnItsLatinKeyAndInItsMenu) {
    // The menu whose rows are being read; NoMenu makes MenuEntryOfLetter look in the bar.
    std::size_t menu = NoMenu;
    std::size_t menus = 0;
    std::size_t position = 0;
    for (const layout::MenuRow& row : layout::Menu) {
        const bool barEntry = row.kind == layout::MenuKind::Menu;
        // A bar entry is numbered among the menus, any other row by its place inside its menu.
        const std::size_t entry = barEntry ? menus : position;
        if (barEntry) {
            menu = NoMenu;
        }
        if (row.kind != layout::MenuKind::Separator) {
            SCOPED_TRACE(row.name);
            // Goes through unsigned char so that a negative char could not widen to a huge
            // char32_t.
            const char32_t latin = static_cast<unsigned char>(row.latinKey);
            // Works for a capital latinKey only: 'G' is 0x47, less 0x41 plus 0x61 gives 0x67, 'g'.
            const char32_t lower = latin - U'A' + U'a';
            EXPECT_EQ(MenuEntryOfLetter(menu, latin), entry);
            EXPECT_EQ(MenuEntryOfLetter(menu, lower), entry);
            EXPECT_NE(CyrillicOnSameKey(latin), 0U);
        }
        if (barEntry) {
            // Done after the checks, since the bar entry itself is looked up in the bar. The first
            // menu gets 0 and menus becomes 1.
            menu = menus++;
            position = 0;
        } else {
            // Separators count too: an entry, a separator and an entry stand at 0, 1 and 2.
            ++position;
        }
    }
    // Cyrillic typed in either case, and the keys of the letters beside
    // the Latin ones.
    EXPECT_EQ(MenuEntryOfLetter(1, U'о'), 2U);
    EXPECT_EQ(MenuEntryOfLetter(0, U'В'), 2U);
    EXPECT_EQ(MenuEntryOfLetter(0, U'x'), NoEntry);
    // Some Russian letters share a key with Latin punctuation, so the lookup cannot stop at A to
    // Z.
    EXPECT_EQ(CyrillicOnSameKey(U'['), U'Х');
    EXPECT_EQ(CyrillicOnSameKey(U'`'), U'Ё');
    EXPECT_EQ(CyrillicOnSameKey(U'.'), U'Ю');
    EXPECT_EQ(CyrillicOnSameKey(U'1'), 0U);
}

}  // namespace
}  // namespace digitwin
