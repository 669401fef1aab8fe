// SPDX-License-Identifier: MIT
// The window for a student who cannot see it or has no mouse: the board as
// a screen reader's 9 x 9 table, the current cell spoken, the edits' values
// spoken, the keys of the flat buttons and of the menu.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "accessibility_log.h"
#include "announcer.h"
#include "board_grid.h"
#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "play_helpers.h"
#include "puzzle_files.h"
#include "up_down.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

namespace {

QString NameOf(QAccessibleInterface* accessible) {
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// The form shown and active, as keys need it. The offscreen platform may
// leave a closed dialog the active window, so the form is made so directly.
void ShowActive(MainWindow& form) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QApplication::setActiveWindow(&form);
}

}  // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(fixture_.SetUp());
        // Events are sent only while the bridge to a screen reader's bus is
        // on, which it turns once the bus has answered. The bus is another
        // process, slow to answer on a loaded machine of two cores: only a
        // bridge that never switches on waits the whole 30 s.
        bridged_ = QTest::qWaitFor([] { return QAccessible::isActive(); }, 30000);
        if (!bridged_ && qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
            QFAIL("the bridge to the AT-SPI bus did not switch on");
        }
    }

    // Row 1 of the example after a hint: 7 in column 3, " <28> " in column 1,
    // " <2> " in column 2. The grid is its 81 cells, named by their places,
    // and offers no table, over which a screen reader would read a whole row
    // on each move up or down.
    void boardIsEightyOneNamedCells() {
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        Controls(form).sbHelp->click();
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Controls(form).StGr1);
        QVERIFY(grid->tableInterface() == nullptr);
        QCOMPARE(grid->childCount(), 81);

        struct Expected {
            int row, column;  // of the board, 1..9
            QString name;
        };
        for (const Expected& cell :
             {Expected{1, 1, QStringLiteral("строка 1, столбец 1, варианты 2 и 8")},
              Expected{1, 2, QStringLiteral("строка 1, столбец 2, один вариант 2")},
              Expected{1, 3, QStringLiteral("строка 1, столбец 3, 7, дано")},
              Expected{9, 9, QStringLiteral("строка 9, столбец 9, варианты 2 и 8")}}) {
            const int index = (cell.row - 1) * 9 + cell.column - 1;
            QAccessibleInterface* accessible = grid->child(index);
            QCOMPARE(NameOf(accessible), cell.name);
            QCOMPARE(accessible->role(), QAccessible::Cell);
            // The same cell by its child index and by its place on the screen.
            QCOMPARE(grid->indexOfChild(accessible), index);
            QCOMPARE(
                grid->childAt(accessible->rect().center().x(), accessible->rect().center().y()),
                accessible);
            QCOMPARE(accessible->parent(), grid);
        }
        QVERIFY(grid->child(81) == nullptr);
        QVERIFY(grid->child(-1) == nullptr);
    }

    // A load, a move, an auto-move, a hint display and a dead end: one
    // announcement each, whatever has the focus.
    void eachCommandIsAnnouncedOnce() {
        if (SkipWithoutBridge()) {
            QSKIP("no accessibility events");
        }
        MainWindow form;
        ShowActive(form);
        const FormControls controls = Controls(form);
        ModalAnswerer answerer;
        AccessibilityLog log;
        const auto saidOnce = [&log](const QString& text) {
            const QStringList said = log.Announcements();
            log.records.clear();
            return said == QStringList{text};
        };

        LoadThroughMenu(form, answerer, fixture_.Example());
        QVERIFY(saidOnce(QStringLiteral("загружено example.txt, пустых клеток 40")));
        ChooseMove(form, 1, 1, 2);
        controls.bbMakeChoice->click();
        QVERIFY(saidOnce(QStringLiteral("строка 1, столбец 1, 2")));
        controls.sbHelp->click();
        // The 2 took the one candidate of (1, 2): a dead end.
        QVERIFY(saidOnce(QStringLiteral("тупик, строка 1, столбец 2")));
        QCOMPARE(answerer.boxes.size(), 1);

        LoadThroughMenu(form, answerer,
                        WritePuzzle(fixture_.Folder(), "two.txt", SolvedWithout({{1, 1}, {9, 9}})));
        // On a given, which the hints leave as it is: where the grid has the
        // focus, a cell they change is said after them.
        controls.StGr1->setCurrentCell(1, 2);
        log.records.clear();
        controls.sbHelp->click();
        QVERIFY(saidOnce(QStringLiteral("клеток с двумя вариантами 0, с одним 2")));
        controls.sbAuto->click();
        QVERIFY(
            saidOnce(QStringLiteral("Вы выиграли! заполнено клеток 2, строка 1, столбец 1, 1, "
                                    "строка 9, столбец 9, 8")));
        QCOMPARE(answerer.BoxTexts().last(), QStringLiteral("Вы выиграли!"));
    }

    // The outcome of a game interrupts what a screen reader is reading: once
    // its box is active, the window tells that it has lost the activation,
    // which a screen reader stops reading for, and only then says the
    // outcome, still before the box. A win and a dead end alike; what
    // comes after is said in order.
    void anOutcomeInterruptsOnceItsBoxIsActive_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("byAutoMove");  // else by the hints
        QTest::addColumn<QString>("outcome");
        QTest::newRow("win") << QString::fromStdString(SolvedWithout({{1, 1}})) << true
                             << QStringLiteral(
                                    "Вы выиграли! заполнено клеток 1, строка 1, "
                                    "столбец 1, 1");
        QTest::newRow("dead end") << QString::fromStdString(
                                         std::string(digit::testing::TwoDeadEnds))
                                  << false
                                  << QStringLiteral(
                                         "тупик, клеток без вариантов 2, строка 1, "
                                         "столбец 1, строка 9, столбец 9");
    }
    void anOutcomeInterruptsOnceItsBoxIsActive() {
        if (SkipWithoutBridge()) {
            QSKIP("no accessibility events");
        }
        QFETCH(QString, cells);
        QFETCH(bool, byAutoMove);
        QFETCH(QString, outcome);
        MainWindow form;
        ShowActive(form);
        const FormControls controls = Controls(form);
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer,
                        WritePuzzle(fixture_.Folder(), "outcome.txt", cells.toStdString()));
        AccessibilityLog log;
        QList<AccessibilityRecord> whileOpen;
        bool boxActive = false;
        answerer.onBox = [&](const BoxRecord&) {
            // As a user's key reaches a box only once it is active.
            boxActive = QTest::qWaitFor(
                [] { return QApplication::activeWindow() == QApplication::activeModalWidget(); });
            whileOpen = log.records;
        };
        (byAutoMove ? controls.sbAuto : controls.sbHelp)->click();
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(boxActive);

        qsizetype lostActivation = -1;
        qsizetype said = -1;
        for (qsizetype at = 0; at < whileOpen.size(); ++at) {
            const AccessibilityRecord& record = whileOpen[at];
            if (record.type == QAccessible::StateChanged && record.object == &form &&
                lostActivation < 0) {
                lostActivation = at;
            }
            if (record.type == QAccessible::ObjectShow &&
                record.role == QAccessible::Notification && record.name == outcome) {
                said = at;
            }
        }
        QVERIFY2(lostActivation >= 0, "the window did not tell that it lost the activation");
        QVERIFY2(said > lostActivation, "the outcome was not said after that, with its box open");
        QCOMPARE(log.Announcements(), QStringList{outcome});

        // A move after it is said as before.
        log.records.clear();
        form.Announce("строка 2, столбец 2, 5", digitwin::Urgency::Polite);
        QCOMPARE(log.Announcements(), QStringList{QStringLiteral("строка 2, столбец 2, 5")});
    }

    // An outcome that no box follows is still said, and what is said while
    // it waits comes after it.
    void anOutcomeWithoutABoxIsSaidFirstAndLate() {
        if (SkipWithoutBridge()) {
            QSKIP("no accessibility events");
        }
        QWidget window;
        digitwin::Announcer announcer(&window);
        window.show();
        AccessibilityLog log;
        announcer.SayAtOnce(QStringLiteral("тупик"));
        announcer.Say(QStringLiteral("строка 1, столбец 1, 1"));
        QCOMPARE(log.Announcements(),
                 (QStringList{QStringLiteral("тупик"), QStringLiteral("строка 1, столбец 1, 1")}));
        log.records.clear();
        announcer.SayAtOnce(QStringLiteral("Вы выиграли!"));
        QCOMPARE(log.Announcements(), QStringList{});
        QTRY_COMPARE_WITH_TIMEOUT(log.Announcements(), QStringList{QStringLiteral("Вы выиграли!")},
                                  10000);
    }

    // Entering the grid, moving in it and each load say the current cell.
    void theCurrentCellIsSpoken() {
        if (SkipWithoutBridge()) {
            QSKIP("no accessibility events");
        }
        MainWindow form;
        ShowActive(form);
        const FormControls controls = Controls(form);
        controls.edtI->setFocus();
        AccessibilityLog log;
        controls.StGr1->setFocus();
        QTRY_COMPARE(log.FocusNames().value(log.FocusNames().size() - 1),
                     QStringLiteral("строка 1, столбец 1, пусто"));
        log.records.clear();
        QTest::keyClick(controls.StGr1, Qt::Key_Right);
        QTest::keyClick(controls.StGr1, Qt::Key_Right);
        QCOMPARE(log.FocusNames().last(), QStringLiteral("строка 1, столбец 3, пусто"));
        // The selection follows, by the board's own cells.
        QStringList selected;
        for (const AccessibilityRecord& record : log.records) {
            if (record.type == QAccessible::SelectionAdd) {
                selected.append(record.name);
            }
        }
        QCOMPARE(selected, (QStringList{QStringLiteral("строка 1, столбец 2, пусто"),
                                        QStringLiteral("строка 1, столбец 3, пусто")}));
        log.records.clear();
        controls.StGr1->FocusCurrentCell();  // already focused: said again
        QCOMPARE(log.FocusNames(), QStringList{QStringLiteral("строка 1, столбец 3, пусто")});
    }

    // A cell whose text a command changes tells its new name, and only
    // then; F5 says the last announcement again, in full.
    void changedCellsAreRenamedAndF5Repeats() {
        if (SkipWithoutBridge()) {
            QSKIP("no accessibility events");
        }
        MainWindow form;
        ShowActive(form);
        const FormControls controls = Controls(form);
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer,
                        WritePuzzle(fixture_.Folder(), "five.txt",
                                    SolvedWithout({{1, 1}, {2, 5}, {3, 9}, {5, 5}, {9, 9}})));
        AccessibilityLog log;
        controls.sbAuto->click();
        QStringList renamed;
        for (const AccessibilityRecord& record : log.records) {
            if (record.type == QAccessible::NameChanged && record.object == controls.StGr1) {
                renamed.append(record.name);
            }
        }
        QCOMPARE(renamed.size(), 5);
        QCOMPARE(renamed.first(),
                 QStringLiteral("строка 1, столбец 1, %1").arg(digit::testing::SolvedDigit(1, 1)));
        const QString brief = log.Announcements().value(0);
        QVERIFY2(brief.endsWith(QStringLiteral(", и ещё 2")), qPrintable(brief));
        log.records.clear();
        QTest::keyClick(&form, Qt::Key_F5);
        const QString full = log.Announcements().value(0);
        QVERIFY2(
            full.endsWith(
                QStringLiteral("строка 9, столбец 9, %1").arg(digit::testing::SolvedDigit(9, 9))),
            qPrintable(full));
        QVERIFY(full.startsWith(QStringLiteral("Вы выиграли! заполнено клеток 5, ")));
    }

    // Up and Down in an edit are heard as the value of a spin box.
    void theEditsSpeakTheirValue() {
        if (SkipWithoutBridge()) {
            QSKIP("no accessibility events");
        }
        MainWindow form;
        ShowActive(form);
        const FormControls controls = Controls(form);
        for (QLineEdit* edit : {controls.edtI, controls.edtJ, controls.edtK}) {
            edit->setFocus();
            AccessibilityLog log;
            QTest::keyClick(edit, Qt::Key_Up);
            QTest::keyClick(edit, Qt::Key_Up);
            QTest::keyClick(edit, Qt::Key_Down);
            QList<int> values;
            for (const AccessibilityRecord& record : log.records) {
                if (record.type == QAccessible::ValueChanged && record.object == edit) {
                    QCOMPARE(record.role, QAccessible::SpinBox);
                    values.append(record.value.toInt());
                }
            }
            QCOMPARE(values, (QList<int>{6, 7, 6}));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
            QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 6);
            QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("6"));
        }
    }

    // F2 presses sbHelp and F3 sbAuto, which say so; neither does anything
    // while the buttons are disabled.
    void functionKeysPressTheFlatButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("F2: Подсказка") << QStringLiteral("sbHelp") << int(Qt::Key_F2);
        QTest::newRow("F3: Автоход") << QStringLiteral("sbAuto") << int(Qt::Key_F3);
    }

    void functionKeysPressTheFlatButtons() {
        QFETCH(QString, button);
        QFETCH(int, key);
        MainWindow form;
        ShowActive(form);
        auto* pressed = form.findChild<QToolButton*>(button);
        const QString keyName = QKeySequence(key).toString();
        QCOMPARE(pressed->shortcut(), QKeySequence(key));
        QCOMPARE(pressed->toolTip(), QStringLiteral("%1 (%2)").arg(pressed->text(), keyName));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(pressed);
        QCOMPARE(accessible->text(QAccessible::Description),
                 QStringLiteral("клавиша %1").arg(keyName));
        QCOMPARE(accessible->actionInterface()->keyBindingsForAction(
                     QAccessibleActionInterface::pressAction()),
                 QStringList{keyName});

        QSignalSpy clicks(pressed, &QToolButton::clicked);
        QTest::keyClick(Controls(form).StGr1, Qt::Key(key));
        QTest::qWait(300);
        QCOMPARE(clicks.size(), 0);  // disabled before a load

        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        ShowActive(form);
        Controls(form).edtK->setFocus();
        QTest::keyClick(Controls(form).edtK, Qt::Key(key));
        QTRY_COMPARE(clicks.size(), 1);
        QCOMPARE(answerer.boxes.size(), 0);
    }

    // F10 opens the first menu; an Alt letter typed in the Latin layout
    // opens the menu on that key, and a letter in an open menu its item.
    // A menu opened so has its first item selected, which is said.
    void theMenuOpensFromTheKeyboardInEitherLayout() {
        MainWindow form;
        ShowActive(form);
        const FormControls controls = Controls(form);
        QTest::keyClick(controls.StGr1, Qt::Key_F10);
        QTRY_VERIFY(controls.N1->isVisible());
        QCOMPARE(controls.N1->activeAction(), controls.N2);
        QTest::keyClick(controls.N1, Qt::Key_Escape);
        QTest::keyClick(controls.MainMenu1, Qt::Key_Escape);
        QTRY_VERIFY(!controls.N1->isVisible());

        QTest::keyClick(controls.StGr1, Qt::Key_G, Qt::AltModifier);  // П: "&Помощь"
        QTRY_VERIFY(controls.N5->isVisible());
        QCOMPARE(controls.N5->activeAction(), controls.N7);
        ModalAnswerer answerer;
        QTest::keyClick(controls.N5, Qt::Key_J);  // О: "&О программе..."
        QTRY_COMPARE(answerer.boxes.size(), 1);
        QVERIFY(answerer.boxes.first().text.startsWith(QStringLiteral("Специально")));
        QTRY_VERIFY(!controls.N5->isVisible());

        // The Cyrillic letters, as the Russian layout types them, still work.
        ShowActive(form);
        const auto ef = static_cast<Qt::Key>(QChar(u'Ф').unicode());
        QTest::sendKeyEvent(QTest::Press, controls.StGr1, ef, QStringLiteral("ф"), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, controls.StGr1, ef, QStringLiteral("ф"),
                            Qt::AltModifier);
        QTRY_VERIFY(controls.N1->isVisible());
        QCOMPARE(controls.N1->activeAction(), controls.N2);
        answerer.QueueDialogAnswer(fixture_.Example());
        QTest::keyClick(controls.N1, Qt::Key_P);  // З: "&Загрузить из файла..."
        QTRY_COMPARE(form.Form().Game().emptyCount(), 40);
    }

  private:
    // The tests of events need the bridge; the others run without it.
    bool SkipWithoutBridge() const {
        if (!bridged_) {
            qInfo("no AT-SPI bus: run under with-accessibility-bus.sh");
        }
        return !bridged_;
    }

    WindowFixture fixture_;
    bool bridged_ = false;
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
