// SPDX-License-Identifier: MIT
// Loading through the menu and the real file dialog: the outcomes, their
// messages, what the grid and the buttons show afterwards, and what the
// dialog proposes.
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "board_grid.h"
#include "core_path.h"
#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "puzzle_files.h"
#include "separator_counter.h"
#include "start_file.h"
#include "up_down.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

namespace {

const QString OpenErrorNotFound =
    QStringLiteral("Input file open error! \nEInOutError: File not found");
// Expected for bad.txt, whose fifth entry is an "x" where a number belongs.
const QString FormatErrorInvalid =
    QStringLiteral("Input file format error! \nEInOutError: Invalid numeric input");
// Names the digit, the row and both cells. The repetition is thus reported at loading, before a
// move can be made on such a board.
const QString FormatErrorRepeatedGiven = QStringLiteral(
    "Input file format error! \nЦифра 2 задана дважды в строке 1:\n"
    "строка 1, столбец 1 и строка 1, столбец 2");

}  // namespace

// The tests queue the answers first and then trigger N2, because the dialog is modal and must find
// its answer waiting. Each dialog uses up one answer, in the order queued, and the answerer
// records titles, proposals, folders and boxes for the checks.
class WindowLoadTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(fixture_.SetUp());
        // The pairs given to SolvedWithout are row and column, so this board lacks row 4, column
        // 7.
        oneEmpty_ = WritePuzzle(fixture_.Folder(), "one-empty.txt", SolvedWithout({{4, 7}}));
        full_ = WritePuzzle(fixture_.Folder(), "full.txt", SolvedWithout({}));
        badFormat_ = WriteFile(fixture_.Folder(), "bad.txt", "1 2 3 4 x 6 7 8 9\n");
        repeatedGiven_ = WritePuzzle(fixture_.Folder(), "repeated-given.txt",
                                     digit::testing::RepeatedGivenBoard());
        // Just a path: no file is written there, which is what makes the load fail.
        missing_ = fixture_.Folder().filePath("missing.txt");
    }

    void successfulLoadStartsAGame() {
        MainWindow form;
        // A stopped timer cannot fire while the test runs, so the separator count below stems from
        // the load.
        Controls(form).Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Created after the window is exposed, so what was drawn while showing it does not count.
        const SeparatorCounter separators(form);
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(fixture_.Example());
        Controls(form).N2->trigger();
        QCOMPARE(answerer.dialogTitles, QStringList({"Открыть файл с матрицей игры"}));
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(BoardTexts(form), ShownBoard(Example40));
        QCOMPARE(form.Form().GameActive(), 1);
        QCOMPARE(form.Form().Game().emptyCount(), 40);
        QVERIFY(PlayButtonsEnabled(form));
        QVERIFY(!Controls(form).bbCancel->isEnabled());
        QCOMPARE(separators.Count(), 1);
        // The digit sets were built: row 1 holds 1 3 5 6 7 9.
        QCOMPARE(form.Form().Game().rowSets()[0], 0b1011101010);
    }

    void typedNameTakesTheDefaultExtension() {
        MainWindow form;
        ModalAnswerer answerer;
        // The file on disk is example.txt; the answer leaves out ".txt", so the load can succeed
        // just if the extension is added.
        answerer.QueueDialogAnswer(fixture_.Folder().filePath("example"));
        Controls(form).N2->trigger();
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(form.Form().Game().emptyCount(), 40);
    }

    void dialogProposesTheLastConfirmedPath() {
        MainWindow form;
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(fixture_.Example());
        answerer.QueueDialogAnswer(std::nullopt);
        answerer.QueueDialogAnswer(missing_);
        answerer.QueueDialogAnswer(std::nullopt);
        // Each round records its proposal on opening and then takes its answer: the example is
        // confirmed, a cancel follows, the missing file is confirmed, and the last cancel shows
        // what that left behind.
        for (int i = 0; i < 4; ++i) {
            Controls(form).N2->trigger();
        }
        // A cancel keeps the proposal; a confirmed name replaces it, even one
        // whose file does not exist.
        QCOMPARE(answerer.dialogProposals,
                 QStringList({"cydokyp1.txt", "example.txt", "example.txt", "missing.txt"}));
        const QString folder = QDir(fixture_.Folder().path()).absolutePath();
        // The first folder is left out because it depends on where the test program was started.
        QCOMPARE(answerer.dialogDirectories.mid(1), QStringList({folder, folder, folder}));
    }

    // `digitwin FILE`: loaded once the event loop runs, as if chosen in the
    // dialog, which proposes it next; a relative path from the current folder.
    void startFileLoadsAsIfChosen_data() {
        QTest::addColumn<QString>("argument");
        // Holds the box texts to expect. An empty list also means that the load succeeds, and the
        // test uses it that way.
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("absolute path") << fixture_.Example() << QStringList();
        QTest::newRow("relative path") << QStringLiteral("example.txt") << QStringList();
        QTest::newRow("missing file") << missing_ << QStringList({OpenErrorNotFound});
        QTest::newRow("format error") << badFormat_ << QStringList({FormatErrorInvalid});
    }

    void startFileLoadsAsIfChosen() {
        QFETCH(QString, argument);
        QFETCH(QStringList, boxes);
        const QString previous = QDir::currentPath();
        // Gives the relative row its meaning: "example.txt" is looked up in the scratch folder.
        QDir::setCurrent(fixture_.Folder().path());
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        digitwin::OpenStartFileWhenShown(form, {argument});
        QTRY_COMPARE(answerer.boxes.size(), boxes.size());
        // This is the wait that matters for a good file: there the expected box count is 0 and the
        // check above passes at once, before the event loop has loaded anything. The name must be
        // the absolute path even when a relative one was given.
        QTRY_COMPARE(form.Form().DialogFileName(),
                     digitwin::CorePath(QFileInfo(argument).absoluteFilePath()));
        QDir::setCurrent(previous);
        QCOMPARE(answerer.BoxTexts(), boxes);
        QCOMPARE(answerer.dialogTitles, QStringList());
        QCOMPARE(PlayButtonsEnabled(form), boxes.isEmpty());
        if (boxes.isEmpty()) {
            QCOMPARE(BoardTexts(form), ShownBoard(Example40));
        }
        // Opened and cancelled just to see the proposal, which is the bare file name and not the
        // full path.
        answerer.QueueDialogAnswer(std::nullopt);
        Controls(form).N2->trigger();
        QCOMPARE(answerer.dialogProposals, QStringList({QFileInfo(argument).fileName()}));
    }

    void noStartFileChangesNothing() {
        MainWindow form;
        ModalAnswerer answerer;
        digitwin::OpenStartFileWhenShown(form, {});
        // Runs the event loop for a while, since a load started by the call above would not be
        // visible before that.
        QTest::qWait(50);
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(form.Form().DialogFileName(), std::string("cydokyp1.txt"));
        QVERIFY(!PlayButtonsEnabled(form));
    }

    void failures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << missing_ << OpenErrorNotFound;
        QTest::newRow("format error") << badFormat_ << FormatErrorInvalid;
        // Its auto-move would fill it to a win with 2 twice in row 1.
        QTest::newRow("repeated given") << repeatedGiven_ << FormatErrorRepeatedGiven;
    }

    // Also in the middle of a game: the box comes first, then the buttons are
    // disabled; the old board stays on the grid.
    void failures() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        MainWindow form;
        Controls(form).Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(fixture_.Example());
        Controls(form).N2->trigger();
        // Made after the first load, so it counts the failing load alone.
        const SeparatorCounter separators(form);

        // Both start values are ones the checks below reject, so a box that never opens cannot
        // pass unnoticed.
        bool enabledWhileBoxOpen = false;
        int separatorsWhileBoxOpen = -1;
        // Takes the state while the box is open, the only moment at which the order can be seen:
        // buttons still enabled and no separators drawn yet. After the box has closed, the buttons
        // are disabled and the separators drawn once.
        answerer.onBox = [&](const BoxRecord&) {
            enabledWhileBoxOpen = PlayButtonsEnabled(form);
            separatorsWhileBoxOpen = separators.Count();
        };
        answerer.QueueDialogAnswer(file);
        Controls(form).N2->trigger();

        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].title, QStringLiteral("Судоку"));
        QCOMPARE(answerer.boxes[0].text, message);
        QCOMPARE(answerer.boxes[0].buttons, QStringList({"OK"}));
        QVERIFY(enabledWhileBoxOpen);
        QCOMPARE(separatorsWhileBoxOpen, 0);
        QCOMPARE(separators.Count(), 1);
        QCOMPARE(form.Form().GameActive(), 0);
        QVERIFY(PlayButtonsDisabled(form));
        QCOMPARE(BoardTexts(form), ShownBoard(Example40));
    }

    void fullBoardStartsNoGame() {
        MainWindow form;
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(fixture_.Example());
        answerer.QueueDialogAnswer(full_);
        Controls(form).N2->trigger();
        Controls(form).N2->trigger();
        QCOMPARE(answerer.boxes.size(), 0);
        // The grid and the game part here: the grid keeps the example loaded before, while the
        // game holds the new board with no empty cell. GameActive is 1 although the buttons are
        // disabled, so neither tells the state of the other.
        QCOMPARE(BoardTexts(form), ShownBoard(Example40));
        QVERIFY(PlayButtonsDisabled(form));
        QCOMPARE(form.Form().GameActive(), 1);
        QCOMPARE(form.Form().Game().emptyCount(), 0);
    }

    void oneEmptyCellStartsAGame() {
        MainWindow form;
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(oneEmpty_);
        Controls(form).N2->trigger();
        // Column 7, row 4: the hole made by the pair {4, 7}, with the order of the two numbers
        // turned round.
        QCOMPARE(Controls(form).StGr1->CellText(7, 4), QStringLiteral(" "));
        QCOMPARE(BoardTexts(form), ShownBoard(SolvedWithout({{4, 7}})));
        QVERIFY(PlayButtonsEnabled(form));
    }

    void cancelledDialogChangesNothing() {
        MainWindow form;
        Controls(form).Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(fixture_.Example());
        answerer.QueueDialogAnswer(std::nullopt);
        Controls(form).N2->trigger();
        // Puts candidates on the grid, so that a redraw of the plain board after the cancel would
        // show up as a difference.
        Controls(form).sbHelp->click();
        const QStringList texts = BoardTexts(form);
        const SeparatorCounter separators(form);
        // A copy and not a reference, so it keeps the board as it was before the second dialog.
        const digit::Board board = form.Form().Game().board();

        Controls(form).N2->trigger();
        QCOMPARE(answerer.dialogProposals.size(), 2);
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(BoardTexts(form), texts);
        QCOMPARE(form.Form().Game().board(), board);
        QCOMPARE(form.Form().GameActive(), 1);
        QVERIFY(PlayButtonsEnabled(form));
        // Even a cancelled dialog leads to one drawing of the separators, although cells, board
        // and buttons stay as they were.
        QCOMPARE(separators.Count(), 1);
    }

    void secondLoadReplacesTheGame() {
        MainWindow form;
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(fixture_.Example());
        answerer.QueueDialogAnswer(oneEmpty_);
        Controls(form).N2->trigger();
        Controls(form).sbHelp->click();  // hint texts on the grid
        QCOMPARE(Controls(form).StGr1->CellText(2, 1), QStringLiteral(" <2> "));
        // The up-downs start at 5, so this gives 6 for udI and 4 for udK, while udJ stays at 5.
        // The checks after the second load expect these numbers, because a load does not reset the
        // up-downs.
        Controls(form).udI->UpButton()->click();
        Controls(form).udK->DownButton()->click();

        Controls(form).N2->trigger();
        // The hint texts must be gone: the new board is written over the whole grid and not just
        // over the cells that changed.
        QCOMPARE(BoardTexts(form), ShownBoard(SolvedWithout({{4, 7}})));
        QCOMPARE(form.Form().Game().emptyCount(), 1);
        QVERIFY(PlayButtonsEnabled(form));
        QCOMPARE(Controls(form).udI->Position(), 6);
        QCOMPARE(Controls(form).udJ->Position(), 5);
        QCOMPARE(Controls(form).udK->Position(), 4);
    }

  private:
    WindowFixture fixture_;
    QString oneEmpty_;
    QString full_;
    QString badFormat_;
    QString repeatedGiven_;
    // The only one of these paths without a file behind it.
    QString missing_;
};

QTEST_MAIN(WindowLoadTest)
#include "window_load_test.moc"
