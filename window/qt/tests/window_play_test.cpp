// SPDX-License-Identifier: MIT
// The play commands through the real buttons and keys: moves refused and
// placed, the win, the auto-move, the hints and the dead end.
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "board_grid.h"
#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "play_helpers.h"
#include "puzzle_files.h"
#include "separator_counter.h"
#include "up_down.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

namespace {

const QString Won = QStringLiteral("Вы выиграли!");
// The "< >" in the message refers to the cells that the grid shows as " <> ".
const QString DeadEnd = QStringLiteral("Вы в тупике!\nНет вариантов для некоторых клеток (см < >)");
const QString Refused = QStringLiteral("It's impossible! Try again...");

// Row 1 lacks 1 and 2, and columns 1 and 2 both hold a 2: both empty cells
// of row 1 have the single candidate 1, and whichever is filled first
// leaves the other without any.
constexpr std::string_view SameSingleTwice =
    "003456789"
    "000000000"
    "000000000"
    "200000000"
    "000000000"
    "000000000"
    "020000000"
    "000000000"
    "000000000";

}  // namespace

// The tests load a puzzle, set the up-downs with ChooseMove and click the real buttons. Where the
// order of effects matters, an onBox callback takes a picture while the message is open, to be
// compared with the state after it has closed.
class WindowPlayTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(fixture_.SetUp()); }

    void refusedMoveChangesNothingAndClearsHints_data() {
        // The three columns come in the order ChooseMove takes them: row, column, value.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("value");
        QTest::newRow("given cell, its own digit") << 1 << 3 << 7;
        QTest::newRow("given cell, a free digit") << 1 << 3 << 2;
        // Just the box rules this digit out, so the row would be accepted if the box set were not
        // consulted.
        QTest::newRow("digit in the box only") << 3 << 4 << 6;
        QTest::newRow("digit in the row") << 2 << 2 << 5;
        QTest::newRow("digit in the column and box") << 2 << 2 << 9;
    }

    void refusedMoveChangesNothingAndClearsHints() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, value);
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        Controls(form).sbHelp->click();
        const QStringList hints = BoardTexts(form);
        // Makes sure that the hints changed the grid. Otherwise the comparisons below could not
        // tell hints that were kept from hints that were cleared.
        QVERIFY(hints != ShownBoard(Example40));
        ChooseMove(form, row, column, value);

        QStringList textsWhileOpen;
        // Shows when the hints go: they are still on the grid while the box is open and are
        // replaced by the plain board afterwards.
        answerer.onBox = [&](const BoxRecord&) { textsWhileOpen = BoardTexts(form); };
        // A copy of the whole state, taken before the click. The digit sets are compared as well
        // as the board, because a refused digit left in a set would rule out later moves that are
        // allowed.
        const digit::GameState before = form.Form().Game();
        Controls(form).bbMakeChoice->click();

        QCOMPARE(answerer.BoxTexts(), QStringList({Refused}));
        QCOMPARE(answerer.boxes[0].title, QStringLiteral("Судоку"));
        QCOMPARE(textsWhileOpen, hints);
        QCOMPARE(BoardTexts(form), ShownBoard(Example40));
        QCOMPARE(form.Form().Game().board(), before.board());
        QCOMPARE(form.Form().Game().rowSets(), before.rowSets());
        QCOMPARE(form.Form().Game().columnSets(), before.columnSets());
        QCOMPARE(form.Form().Game().boxSets(), before.boxSets());
        QCOMPARE(form.Form().Game().emptyCount(), 40);
        QVERIFY(PlayButtonsEnabled(form));
        QCOMPARE(form.Form().GameActive(), 1);
    }

    void placedCellRefusesAnotherMove() {
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        ChooseMove(form, 1, 2, 2);
        Controls(form).bbMakeChoice->click();
        QCOMPARE(answerer.boxes.size(), 0);
        // The up-downs still say row 1, column 2, value 2, so the same move is tried on a cell
        // that is now filled. It is refused, and the count stays at 39 instead of falling twice.
        Controls(form).bbMakeChoice->click();
        QCOMPARE(answerer.BoxTexts(), QStringList({Refused}));
        QCOMPARE(form.Form().Game().emptyCount(), 39);
    }

    void allowedMoveReplacesHintsByTheBoard() {
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        Controls(form).sbHelp->click();
        ChooseMove(form, 1, 2, 2);
        Controls(form).Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Timer stopped and window exposed first, so the count covers the move alone.
        const SeparatorCounter separators(form);
        Controls(form).bbMakeChoice->click();

        QCOMPARE(answerer.boxes.size(), 0);
        std::string expected(Example40);
        // The puzzle is one string, row after row: row 1, column 2 is at (1 - 1) * 9 + (2 - 1) =
        // 1.
        expected[1] = '2';
        QCOMPARE(BoardTexts(form), ShownBoard(expected));
        QCOMPARE(form.Form().Game().emptyCount(), 39);
        // Index 1 is column 2. The move must enter its digit in the sets too, since later moves
        // and hints depend on them.
        QVERIFY(digit::Contains(form.Form().Game().columnSets()[1], 2));
        QCOMPARE(separators.Count(), 1);
        QVERIFY(PlayButtonsEnabled(form));
        // The up-downs keep the move just made; it does not reset them.
        QCOMPARE(Controls(form).udI->Position(), 1);
        QCOMPARE(Controls(form).udJ->Position(), 2);
        QCOMPARE(Controls(form).udK->Position(), 2);
    }

    void enterOnTheGridMakesTheMove() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        ChooseMove(form, 1, 2, 2);
        Controls(form).StGr1->setFocus();
        // Enter on the grid plays what the up-downs hold, as bbMakeChoice does, and so needs no
        // click.
        QTest::keyClick(Controls(form).StGr1, Qt::Key_Return);
        QCOMPARE(Controls(form).StGr1->CellText(2, 1), QStringLiteral("2"));
        QCOMPARE(form.Form().Game().emptyCount(), 39);
    }

    // A digit typed on the grid is the move at its current cell, through the
    // up-downs, which show it; 0, Delete and letters change nothing.
    void digitOnTheGridMakesTheMove() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        digitwin::BoardGrid& grid = *Controls(form).StGr1;
        grid.setFocus();
        grid.setCurrentCell(1, 2);  // board row 1, column 2: takes 2 or 8
        for (const Qt::Key key : {Qt::Key_0, Qt::Key_Delete, Qt::Key_A, Qt::Key_Backspace}) {
            QTest::keyClick(&grid, key);
        }
        QCOMPARE(form.Form().Game().emptyCount(), 40);
        QCOMPARE(answerer.boxes.size(), 0);
        QTest::keyClick(&grid, Qt::Key_3);  // 3 stands in row 1: refused
        QCOMPARE(answerer.BoxTexts(), QStringList{Refused});
        // The keypad modifier marks a key of the numeric pad, whose digits must work like those of
        // the main row.
        QTest::keyClick(&grid, Qt::Key_2, Qt::KeypadModifier);
        QCOMPARE(grid.CellText(2, 1), QStringLiteral("2"));
        QCOMPARE(form.Form().Game().emptyCount(), 39);
        // The row and column come from the grid's current cell, and the value from the key. The
        // move leaves the current cell where it was, as the last two checks show.
        QCOMPARE(Controls(form).udI->Position(), 1);
        QCOMPARE(Controls(form).udJ->Position(), 2);
        QCOMPARE(Controls(form).udK->Position(), 2);
        QCOMPARE(Controls(form).edtK->text(), QStringLiteral("2"));
        QCOMPARE(grid.currentRow(), 1);
        QCOMPARE(grid.currentColumn(), 2);
    }

    // Each value is one Tab stop, its edit; the up-downs take no focus.
    void tabStopsOnePerValue() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const FormControls controls = Controls(form);
        controls.StGr1->setFocus();
        // Starting from the grid, Tab goes through the three edits and back to the grid. Each key
        // is sent to the widget that has the focus at that moment, so one wrong stop fails the
        // loop there.
        for (QWidget* next : std::initializer_list<QWidget*>{controls.edtI, controls.edtJ,
                                                             controls.edtK, controls.StGr1}) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            QCOMPARE(form.focusWidget(), next);
        }
        for (const digitwin::UpDown* upDown : {controls.udI, controls.udJ, controls.udK}) {
            QCOMPARE(upDown->focusPolicy(), Qt::NoFocus);
        }
    }

    // The full board and the separators come first, then the box; only
    // after it GameActive and the buttons change.
    void winningMove() {
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer,
                        WritePuzzle(fixture_.Folder(), "last.txt", SolvedWithout({{5, 6}})));
        // The board lacks just this cell, so its solved digit completes it.
        ChooseMove(form, 5, 6, SolvedDigit(5, 6));
        Controls(form).Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const SeparatorCounter separators(form);

        // The four start values all differ from what the checks expect, so a missing box makes
        // them fail.
        QStringList textsWhileOpen;
        int separatorsWhileOpen = -1;
        bool enabledWhileOpen = false;
        int activeWhileOpen = -1;
        // At this moment the grid is full and the separators are drawn, but GameActive is still 1
        // and the buttons are enabled. Code run while the box is open therefore still sees an
        // active game.
        answerer.onBox = [&](const BoxRecord&) {
            textsWhileOpen = BoardTexts(form);
            separatorsWhileOpen = separators.Count();
            enabledWhileOpen = PlayButtonsEnabled(form);
            activeWhileOpen = form.Form().GameActive();
        };
        Controls(form).bbMakeChoice->click();

        QCOMPARE(answerer.BoxTexts(), QStringList({Won}));
        QCOMPARE(textsWhileOpen, ShownBoard(SolvedWithout({})));
        QCOMPARE(separatorsWhileOpen, 1);
        QVERIFY(enabledWhileOpen);
        QCOMPARE(activeWhileOpen, 1);
        QCOMPARE(form.Form().GameActive(), 0);
        QVERIFY(PlayButtonsDisabled(form));
        QCOMPARE(Controls(form).udI->Position(), 5);
        QCOMPARE(Controls(form).udJ->Position(), 6);
        QCOMPARE(Controls(form).udK->Position(), SolvedDigit(5, 6));

        // The guards behind the disabled buttons, on the full board.
        answerer.onBox = nullptr;
        // Called directly because a click on a disabled button does nothing in Qt. The box
        // callback was removed first, as its pictures are no longer needed.
        form.Form().sbHelpClick();
        QCOMPARE(answerer.BoxTexts().last(), QStringLiteral("Все клетки уже заполнены!"));
        QCOMPARE(form.Form().GameActive(), 0);
        form.Form().sbAutoClick();
        QCOMPARE(answerer.BoxTexts().last(), Won);
        // The win, the refusal of the hint and the win reported again by the auto-move on the full
        // board.
        QCOMPARE(answerer.boxes.size(), 3);
        QVERIFY(PlayButtonsDisabled(form));
        QCOMPARE(BoardTexts(form), ShownBoard(SolvedWithout({})));
    }

    void autoMoveThatFillsNothing() {
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        Controls(form).sbAuto->click();  // fills every single; none is left
        const QStringList board = BoardTexts(form);
        // Candidates now cover some blanks, so the next auto-move has something to clear even
        // though it can place no digit.
        Controls(form).sbHelp->click();
        QVERIFY(BoardTexts(form) != board);
        Controls(form).sbAuto->click();
        QCOMPARE(answerer.boxes.size(), 0);
        // The plain board comes back although nothing was filled: the auto-move redraws the grid
        // in this case too.
        QCOMPARE(BoardTexts(form), board);
        QCOMPARE(form.Form().Game().emptyCount(), 12);
        QVERIFY(PlayButtonsEnabled(form));
    }

    void autoMoveThatWins() {
        MainWindow form;
        ModalAnswerer answerer;
        // The five holes lie in five different columns, so each column lacks exactly one digit and
        // each hole has a single candidate. This holds for the two in row 9 as well, and one
        // auto-move can fill them all.
        const std::string puzzle = SolvedWithout({{1, 1}, {2, 3}, {5, 5}, {9, 9}, {9, 8}});
        LoadThroughMenu(form, answerer, WritePuzzle(fixture_.Folder(), "singles.txt", puzzle));
        QStringList textsWhileOpen;
        bool enabledWhileOpen = false;
        answerer.onBox = [&](const BoxRecord&) {
            textsWhileOpen = BoardTexts(form);
            enabledWhileOpen = PlayButtonsEnabled(form);
        };
        Controls(form).sbAuto->click();
        QCOMPARE(answerer.BoxTexts(), QStringList({Won}));
        QCOMPARE(textsWhileOpen, ShownBoard(SolvedWithout({})));
        QVERIFY(enabledWhileOpen);
        QCOMPARE(form.Form().GameActive(), 0);
        QVERIFY(PlayButtonsDisabled(form));
    }

    void deadEndLeftByAutoMoveIsReportedByTheNextHint() {
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer,
                        WritePuzzle(fixture_.Folder(), "same.txt", SameSingleTwice));
        // Column 1 goes first: row 1 lacks 1 and 2, and the 2 in column 1 leaves 1, which is
        // placed. Column 2 then has neither, as 1 now stands in its row and 2 in its column. The
        // auto-move passes over that cell without a message and leaves the buttons enabled.
        Controls(form).sbAuto->click();
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(Controls(form).StGr1->CellText(1, 1), QStringLiteral("1"));
        QCOMPARE(Controls(form).StGr1->CellText(2, 1), QStringLiteral(" "));
        QVERIFY(PlayButtonsEnabled(form));

        bool enabledWhileOpen = false;
        answerer.onBox = [&](const BoxRecord&) { enabledWhileOpen = PlayButtonsEnabled(form); };
        // The hint scan is what reports the dead end. It writes " <> " into the cell, shows the
        // box, and after that ends the game and disables the buttons.
        Controls(form).sbHelp->click();
        QCOMPARE(answerer.BoxTexts(), QStringList({DeadEnd}));
        QCOMPARE(Controls(form).StGr1->CellText(2, 1), QStringLiteral(" <> "));
        QVERIFY(enabledWhileOpen);
        QCOMPARE(form.Form().GameActive(), 0);
        QVERIFY(PlayButtonsDisabled(form));
    }

    void hintTexts_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // The names count the digits ruled out: six used leave three candidates, which show as a
        // blank, while seven leave two and eight leave one, both shown in brackets.
        QTest::newRow("given digit") << 1 << 3 << "7";
        QTest::newRow("six used") << 5 << 3 << " ";
        QTest::newRow("seven used") << 1 << 1 << " <28> ";
        QTest::newRow("eight used") << 1 << 2 << " <2> ";
    }

    void hintTexts() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        Controls(form).sbHelp->click();
        // The arguments are turned round against the data row, since CellText takes the column
        // before the row.
        QCOMPARE(Controls(form).StGr1->CellText(column, row), text);
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(form.Form().GameActive(), 1);
        QVERIFY(PlayButtonsEnabled(form));
    }

    void twoDeadEndsGiveOneBox() {
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer,
                        WritePuzzle(fixture_.Folder(), "two.txt", digit::testing::TwoDeadEnds));
        // Marks that only a scan writing all 81 cells replaces.
        Controls(form).StGr1->SetCellText(5, 5, QStringLiteral("x"));
        // Lies in the last cell, so it would stay if the scan stopped at the first dead end, in
        // row 1, column 1.
        Controls(form).StGr1->SetCellText(9, 9, QStringLiteral("x"));
        Controls(form).sbHelp->click();
        // One box for two dead ends: the message comes once for the whole scan and not for each
        // cell.
        QCOMPARE(answerer.BoxTexts(), QStringList({DeadEnd}));
        QCOMPARE(Controls(form).StGr1->CellText(1, 1), QStringLiteral(" <> "));
        QCOMPARE(Controls(form).StGr1->CellText(9, 9), QStringLiteral(" <> "));
        QCOMPARE(Controls(form).StGr1->CellText(5, 5), QStringLiteral(" "));
        // A cell that holds a digit is written as that digit, without brackets.
        QCOMPARE(Controls(form).StGr1->CellText(2, 1), QStringLiteral("2"));
        QCOMPARE(form.Form().GameActive(), 0);
        QVERIFY(PlayButtonsDisabled(form));
    }

  private:
    WindowFixture fixture_;
};

QTEST_MAIN(WindowPlayTest)
#include "window_play_test.moc"
