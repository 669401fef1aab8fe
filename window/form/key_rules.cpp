// SPDX-License-Identifier: MIT
#include "key_rules.h"

#include <string_view>

#include "window_layout.h"

namespace digitwin {

namespace {

// The capital of a Latin or Russian letter; any other character as it is.
char32_t Capital(char32_t character) {
    if (character >= U'a' && character <= U'z') {
        return character - U'a' + U'A';
    }
    if (character >= U'а' && character <= U'я') {
        return character - U'а' + U'А';
    }
    return character == U'ё' ? U'Ё' : character;
}

// The first character of a UTF-8 text of one to three bytes a character.
char32_t FirstCharacter(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return lead;
    }
    if ((lead & 0xE0) == 0xC0 && text.size() >= 2) {
        return ((lead & 0x1FU) << 6) | (byte(1) & 0x3FU);
    }
    if ((lead & 0xF0) == 0xE0 && text.size() >= 3) {
        return ((lead & 0x0FU) << 12) | ((byte(1) & 0x3FU) << 6) | (byte(2) & 0x3FU);
    }
    return 0;
}

// The Alt letter character stands for, in either layout: the Cyrillic one
// on the key of a Latin letter, else its capital.
char32_t MenuLetterOf(char32_t character) {
    const char32_t cyrillic = CyrillicOnSameKey(character);
    return cyrillic != 0 ? cyrillic : Capital(character);
}

KeyDecision Decided(KeyCommand command) {
    KeyDecision decision;
    decision.command = command;
    return decision;
}

// The flat button that the key presses, by the keys of the description.
KeyDecision ButtonOfKey(std::string_view keyName) {
    for (const layout::ControlRow& row : layout::Controls) {
        if (row.key == keyName) {
            KeyDecision decision = Decided(KeyCommand::PressButton);
            decision.control = row.name;
            return decision;
        }
    }
    return {};
}

}  // namespace

KeyDecision DecideKey(const Key& key, FocusAt focus) {
    const bool modified = key.shift || key.control || key.alt;
    switch (key.code) {
        case KeyCode::Enter:
            // The default button's: a plain Enter presses it unless another
            // button has the focus, once a press; with a modifier it does
            // nothing, where a focused button would take any Enter.
            if (focus == FocusAt::OtherButton) {
                return {};
            }
            return Decided(modified || key.repeated ? KeyCommand::Ignore
                                                    : KeyCommand::PressDefaultButton);
        case KeyCode::F2:
        case KeyCode::F3: {
            if (modified) {
                return {};
            }
            if (key.repeated) {
                return Decided(KeyCommand::Ignore);
            }
            return ButtonOfKey(key.code == KeyCode::F2 ? "F2" : "F3");
        }
        case KeyCode::F5:
            if (modified) {
                return {};
            }
            return Decided(key.repeated ? KeyCommand::Ignore : KeyCommand::RepeatAnnouncement);
        case KeyCode::F10:
            // Shift+F10 is the context menu's key, not the menu bar's.
            return modified ? KeyDecision{} : Decided(KeyCommand::OpenMenu);
        case KeyCode::Character:
            if (key.alt && !key.control) {
                const std::size_t menu = MenuEntryOfLetter(NoMenu, key.character);
                if (menu == NoEntry) {
                    return {};
                }
                KeyDecision decision = Decided(KeyCommand::OpenMenu);
                decision.menu = menu;
                return decision;
            }
            // A printable ASCII character on the grid: the form decides
            // what it does (a digit makes a move there).
            if (focus == FocusAt::Grid && !key.control && !key.alt && key.character > U' ' &&
                key.character < 0x7F) {
                KeyDecision decision = Decided(KeyCommand::TypeOnGrid);
                decision.typed = static_cast<char>(key.character);
                return decision;
            }
            return {};
        case KeyCode::Other:
            break;
    }
    return {};
}

char32_t CyrillicOnSameKey(char32_t latin) {
    constexpr std::u32string_view Latin = U"QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.`";
    constexpr std::u32string_view Cyrillic = U"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
    static_assert(Latin.size() == Cyrillic.size());
    const std::size_t at = Latin.find(Capital(latin));
    return at == std::u32string_view::npos ? 0 : Cyrillic[at];
}

std::size_t MenuEntryOfLetter(std::size_t menu, char32_t character) {
    const char32_t wanted = MenuLetterOf(character);
    std::size_t menus = 0;     // menus of the menu bar seen so far
    std::size_t position = 0;  // the entry's place in its menu
    for (const layout::MenuRow& row : layout::Menu) {
        const bool barEntry = row.kind == layout::MenuKind::Menu;
        if (barEntry) {
            ++menus;
            position = 0;
        }
        const std::size_t entryMenu = barEntry ? NoMenu : menus - 1;
        const std::size_t entry = barEntry ? menus - 1 : position++;
        if (entryMenu == menu && row.kind != layout::MenuKind::Separator &&
            FirstCharacter(row.letter) == wanted) {
            return entry;
        }
    }
    return NoEntry;
}

}  // namespace digitwin
