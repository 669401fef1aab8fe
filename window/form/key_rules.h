// SPDX-License-Identifier: MIT
// The window's keyboard rules, decided from a key described without any
// toolkit: Enter presses the default button, the keys of the flat buttons
// press them, F5 repeats the last announcement, F10 and the Alt letters
// open a menu, a menu's letters work in the Latin layout as well as in the
// Russian one, and a character typed on the grid goes to the form. A view
// turns its toolkit's key into a Key, asks DecideKey and carries out what
// it answers.
#pragma once

#include <cstddef>
#include <string_view>

namespace digitwin {

enum class KeyCode { Other, Enter, F2, F3, F5, F10, Character };

struct Key {
    KeyCode code = KeyCode::Other;
    // For Character: the character typed in the active layout, or the
    // letter on the key when a modifier takes the character away.
    char32_t character = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool repeated = false;  // sent again while the key is held
};

// Where the keyboard focus is when the key comes.
enum class FocusAt { Grid, DefaultButton, OtherButton, Elsewhere };

enum class KeyCommand {
    None,                // not the form's key: the toolkit handles it
    Ignore,              // the form's key, which does nothing now
    PressDefaultButton,  // while it is enabled
    PressButton,         // the control named by KeyDecision::control
    RepeatAnnouncement,
    OpenMenu,    // the menu bar's menu of KeyDecision::menu, its first item selected
    TypeOnGrid,  // the form's StGr1KeyPress with KeyDecision::typed
};

struct KeyDecision {
    KeyCommand command = KeyCommand::None;
    std::string_view control;  // PressButton: the form's name of the button
    std::size_t menu = 0;      // OpenMenu: the menu's place on the menu bar, 0 first
    char typed = '\0';         // TypeOnGrid: the character, ASCII
};

// What key does where the focus is at.
KeyDecision DecideKey(const Key& key, FocusAt focus);

// The Cyrillic capital on the key that carries latin in the QWERTY layout
// of a Russian keyboard (either case, and the keys of Х Ъ Ж Э Б Ю Ё), or 0.
char32_t CyrillicOnSameKey(char32_t latin);

// The entry of a menu that character chooses by its Alt letter, typed in
// either layout and either case: menu is the menu bar's menu at that place,
// or NoMenu for the menu bar itself. The answer counts the menu's entries
// from 0, separators included, as the platforms count positions; NoEntry
// when no letter matches.
inline constexpr std::size_t NoMenu = static_cast<std::size_t>(-1);
inline constexpr std::size_t NoEntry = static_cast<std::size_t>(-1);
std::size_t MenuEntryOfLetter(std::size_t menu, char32_t character);

}  // namespace digitwin
