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
#include <array>
#include <utility>

namespace digitwin {

namespace {

// The Alt letter of a menu text ("&Файл" gives Ф), or null.
QChar MnemonicOf(const QString& text) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    if (mnemonic.isEmpty()) {
        return {};
    }
    return QChar(static_cast<char16_t>(mnemonic[0].key())).toUpper();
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
        // no item selected.
        QChar letter = CyrillicOnSameKey(key.key());
        if (letter.isNull() && !key.text().isEmpty()) {
            letter = key.text().front().toUpper();
        }
        if (letter.isNull()) {
            return false;
        }
        const QList<QAction*> items = window_.menuBar()->actions();
        const auto item = std::find_if(items.begin(), items.end(), [letter](const QAction* a) {
            return a->isVisible() && a->isEnabled() && MnemonicOf(a->text()) == letter;
        });
        if (item == items.end()) {
            return false;
        }
        if (shortcut) {
            event->accept();  // no shortcut: the key press comes here instead
        } else {
            OpenWithFirstItem(*window_.menuBar(), *item);
        }
        return true;
    }

  private:
    // An open menu matches the letter typed, with or without Alt: it gets
    // the Cyrillic letter instead, and so finds its item or the menu bar's.
    static bool PassAsCyrillic(QMenu& menu, const QKeyEvent& key, QChar letter) {
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier &&
            modifiers != Qt::ShiftModifier) {
            return false;
        }
        QKeyEvent cyrillic(QEvent::KeyPress, letter.unicode(), key.modifiers(),
                           QString(letter.toLower()), key.isAutoRepeat());
        QCoreApplication::sendEvent(&menu, &cyrillic);
        return true;
    }

    QMainWindow& window_;
};

}  // namespace

QChar CyrillicOnSameKey(int key) {
    static constexpr std::array<std::pair<int, char16_t>, 33> Keys{{
        {Qt::Key_Q, u'Й'},         {Qt::Key_W, u'Ц'},           {Qt::Key_E, u'У'},
        {Qt::Key_R, u'К'},         {Qt::Key_T, u'Е'},           {Qt::Key_Y, u'Н'},
        {Qt::Key_U, u'Г'},         {Qt::Key_I, u'Ш'},           {Qt::Key_O, u'Щ'},
        {Qt::Key_P, u'З'},         {Qt::Key_BracketLeft, u'Х'}, {Qt::Key_BracketRight, u'Ъ'},
        {Qt::Key_A, u'Ф'},         {Qt::Key_S, u'Ы'},           {Qt::Key_D, u'В'},
        {Qt::Key_F, u'А'},         {Qt::Key_G, u'П'},           {Qt::Key_H, u'Р'},
        {Qt::Key_J, u'О'},         {Qt::Key_K, u'Л'},           {Qt::Key_L, u'Д'},
        {Qt::Key_Semicolon, u'Ж'}, {Qt::Key_Apostrophe, u'Э'},  {Qt::Key_Z, u'Я'},
        {Qt::Key_X, u'Ч'},         {Qt::Key_C, u'С'},           {Qt::Key_V, u'М'},
        {Qt::Key_B, u'И'},         {Qt::Key_N, u'Т'},           {Qt::Key_M, u'Ь'},
        {Qt::Key_Comma, u'Б'},     {Qt::Key_Period, u'Ю'},      {Qt::Key_QuoteLeft, u'Ё'},
    }};
    for (const auto& [latin, cyrillic] : Keys) {
        if (latin == key) {
            return QChar(cyrillic);
        }
    }
    return {};
}

void GiveButtonKey(QAbstractButton& button, const QKeySequence& key) {
    button.setShortcut(key);
    const QString keyName = key.toString(QKeySequence::NativeText);
    button.setToolTip(QStringLiteral("%1 (%2)").arg(button.text(), keyName));
    button.setAccessibleDescription(QStringLiteral("клавиша %1").arg(keyName));
}

void InstallMenuKeys(QMainWindow& window) {
    QMenuBar* menuBar = window.menuBar();
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(openMenu, &QShortcut::activated, menuBar, [menuBar] {
        const QList<QAction*> items = menuBar->actions();
        if (!items.isEmpty()) {
            OpenWithFirstItem(*menuBar, items.first());
        }
    });
    auto* keys = new MenuKeys(window);
    window.installEventFilter(keys);
    for (QMenu* menu : menuBar->findChildren<QMenu*>()) {
        menu->installEventFilter(keys);
    }
}

}  // namespace digitwin
