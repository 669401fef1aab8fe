// SPDX-License-Identifier: MIT
#include "keyboard_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <cstddef>

#include "key_rules.h"

namespace digitwin {

namespace {

// The Cyrillic letter on the key of a Latin one (the form's rule), or null.
QChar CyrillicOnSameKey(int key) {
    const char32_t cyrillic =
        key < 0x80 ? digitwin::CyrillicOnSameKey(static_cast<char32_t>(key)) : 0;
    return cyrillic == 0 ? QChar() : QChar(static_cast<char16_t>(cyrillic));
}

// Opens the menu of item in the menu bar with its first item selected, as a
// menu opened from the keyboard is, so that a screen reader says that item.
void OpenWithFirstItem(QMenuBar& menuBar, QAction* item) {
    menuBar.setActiveAction(item);
    QMenu* menu = item->menu();
    if (menu == nullptr || !menu->isVisible()) {
        return;
    }
    const QList<QAction*> entries = menu->actions();
    const auto first = std::find_if(entries.begin(), entries.end(), [](const QAction* a) {
        return a->isVisible() && a->isEnabled() && !a->isSeparator();
    });
    if (first != entries.end()) {
        menu->setActiveAction(*first);
    }
}

// Turns the Latin letters of the menus' Alt letters into the Cyrillic ones
// on the same keys, and opens a menu bar's item by its Alt letter with its
// first item selected.
class MenuKeys : public QObject {
  public:
    // The window is also the QObject parent, so it deletes the filter and window_ stays valid for
    // the filter's life.
    explicit MenuKeys(QMainWindow& window) : QObject(&window), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool shortcut = event->type() == QEvent::ShortcutOverride;
        if (event->type() != QEvent::KeyPress && !shortcut) {
            return false;
        }
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const QChar letter = CyrillicOnSameKey(key.key());
            return !shortcut && !letter.isNull() && PassAsCyrillic(*menu, key, letter);
        }
        if (key.modifiers() != Qt::AltModifier) {
            return false;
        }
        // The Alt letter of a menu bar's item, typed in either layout: taken
        // before the menu bar's own shortcut, which would open the menu with
        // no item selected. The form finds the menu; a key that is no
        // character's gives its text instead.
        Key typed;
        typed.code = KeyCode::Character;
        typed.alt = true;
        typed.character = key.key() < Qt::Key_Escape ? static_cast<char32_t>(key.key()) : 0;
        if (typed.character == 0 && !key.text().isEmpty()) {
            typed.character = key.text().front().unicode();
        }
        const KeyDecision decision = DecideKey(typed, FocusAt::Elsewhere);
        const QList<QAction*> items = window_.menuBar()->actions();
        if (decision.command != KeyCommand::OpenMenu ||
            decision.menu >= static_cast<std::size_t>(items.size())) {
            return false;
        }
        QAction* const item = items.at(static_cast<qsizetype>(decision.menu));
        if (!item->isVisible() || !item->isEnabled()) {
            return false;
        }
        if (shortcut) {
            event->accept();  // no shortcut: the key press comes here instead
        } else {
            OpenWithFirstItem(*window_.menuBar(), item);
        }
        return true;
    }

  private:
    // An open menu matches the letter typed, with or without Alt: it gets
    // the Cyrillic letter instead, and so finds its item or the menu bar's.
    static bool PassAsCyrillic(QMenu& menu, const QKeyEvent& key, QChar letter) {
        // The keypad flag is left out of the test only; the event sent on keeps it. Ctrl, Meta or
        // two modifiers together leave the press to the menu unchanged.
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier &&
            modifiers != Qt::ShiftModifier) {
            return false;
        }
        // Carries the letter both as key code and as typed text. sendEvent delivers before it
        // returns and takes no ownership, so the event can live on the stack.
        QKeyEvent cyrillic(QEvent::KeyPress, letter.unicode(), key.modifiers(),
                           QString(letter.toLower()), key.isAutoRepeat());
        QCoreApplication::sendEvent(&menu, &cyrillic);
        // The Latin press ends here whatever the menu did with the Cyrillic one, so one press is
        // not handled twice.
        return true;
    }

    QMainWindow& window_;
};

}  // namespace

void GiveButtonKey(QAbstractButton& button, const QKeySequence& key) {
    // The button's text must be set before this call: a later setText would replace the shortcut
    // with the new text's mnemonic, and the tooltip below is built from the text.
    button.setShortcut(key);
    const QString keyName = key.toString(QKeySequence::NativeText);
    button.setToolTip(QStringLiteral("%1 (%2)").arg(button.text(), keyName));
    button.setAccessibleDescription(QStringLiteral("клавиша %1").arg(keyName));
}

void InstallMenuKeys(QMainWindow& window) {
    QMenuBar* menuBar = window.menuBar();
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(openMenu, &QShortcut::activated, menuBar, [menuBar] {
        Key key;
        key.code = KeyCode::F10;
        const KeyDecision decision = DecideKey(key, FocusAt::Elsewhere);
        const QList<QAction*> items = menuBar->actions();
        if (decision.command == KeyCommand::OpenMenu &&
            decision.menu < static_cast<std::size_t>(items.size())) {
            OpenWithFirstItem(*menuBar, items.at(static_cast<qsizetype>(decision.menu)));
        }
    });
    auto* keys = new MenuKeys(window);
    window.installEventFilter(keys);
    for (QMenu* menu : menuBar->findChildren<QMenu*>()) {
        menu->installEventFilter(keys);
    }
}

}  // namespace digitwin
