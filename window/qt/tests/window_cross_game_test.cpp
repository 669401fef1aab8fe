// SPDX-License-Identifier: MIT
// One game across the two front ends: the example game of the console,
// played through the window's commands, reaches the board and the dead end
// of the console's transcript.
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "board_grid.h"
#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "play_helpers.h"
#include "puzzle_files.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

namespace {

// The row lines of the console's two hint boards of the example game: after
// the first auto-fill, and after the move 5, 8, 2 and the second auto-fill.
const char* const FirstHintBoard[] = {
    "1||    8  |    2  |    7  ||    1  |    5  |    4  ||    3  |    9  |    6  ||",
    "2||    5  |    3  |    1  ||    8  |    9  |    6  ||       | < 27> | < 24> ||",
    "3||    9  |    4  |    6  ||    3  |    2  |    7  ||    5  |    8  |    1  ||",
    "4||    3  |    5  | < 48> ||    9  |    1  |    2  || < 48> |    6  |    7  ||",
    "5||    1  |    9  | < 48> ||    7  |    6  |    5  ||       | < 23> |       ||",
    "6||    7  |    6  |    2  ||    4  |    3  |    8  ||    1  |    5  |    9  ||",
    "7||    2  |    8  |    5  ||    6  |    7  |    1  ||    9  |    4  |    3  ||",
    "8||    4  |    7  |    3  ||    2  |    8  |    9  ||    6  |    1  |    5  ||",
    "9||    6  |    1  |    9  ||    5  |    4  |    3  ||       | < 27> | < 28> ||",
};
// Follows from FirstHintBoard by one move and one auto-fill. The 2 placed at row 5, column 8
// leaves 7 as the single candidate at row 2, column 8. That 7 in turn takes the last candidate
// from row 9, column 8, which goes from < 27> to <   >, the dead end.
const char* const LastHintBoard[] = {
    "1||    8  |    2  |    7  ||    1  |    5  |    4  ||    3  |    9  |    6  ||",
    "2||    5  |    3  |    1  ||    8  |    9  |    6  || < 24> |    7  | < 24> ||",
    "3||    9  |    4  |    6  ||    3  |    2  |    7  ||    5  |    8  |    1  ||",
    "4||    3  |    5  | < 48> ||    9  |    1  |    2  || < 48> |    6  |    7  ||",
    "5||    1  |    9  | < 48> ||    7  |    6  |    5  || < 48> |    2  | < 48> ||",
    "6||    7  |    6  |    2  ||    4  |    3  |    8  ||    1  |    5  |    9  ||",
    "7||    2  |    8  |    5  ||    6  |    7  |    1  ||    9  |    4  |    3  ||",
    "8||    4  |    7  |    3  ||    2  |    8  |    9  ||    6  |    1  |    5  ||",
    "9||    6  |    1  |    9  ||    5  |    4  |    3  ||       | <   > | < 28> ||",
};

// The window's cell texts for the console's cell fields: a digit as it
// stands, a blank field as " ", a field in angle brackets as " <", its
// candidates and "> ".
QStringList WindowTexts(const char* const (&rows)[9], bool hints) {
    QStringList texts;
    for (const char* row : rows) {
        // Cutting three characters drops the row number and its "||". The closing double bars
        // leave empty parts, which SkipEmptyParts removes. A blank cell is made of spaces, so it
        // survives the split and nine fields remain.
        const QStringList fields =
            QString::fromLatin1(row).mid(3).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString& field : fields) {
            const QString trimmed = field.trimmed();
            if (trimmed.startsWith(QLatin1Char('<'))) {
                // The brackets go first, then the padding: "< 27>" becomes "27", and "<   >"
                // becomes an empty string, which yields " <> ", the window's text for a dead end.
                const QString candidates = trimmed.mid(1, trimmed.size() - 2).trimmed();
                // Without hints the window shows an undecided cell as a blank, so one table serves
                // for the plain board and for the hint board.
                texts.append(hints ? QStringLiteral(" <") + candidates + QStringLiteral("> ")
                                   : QStringLiteral(" "));
            } else {
                texts.append(trimmed.isEmpty() ? QStringLiteral(" ") : trimmed);
            }
        }
    }
    return texts;
}

}  // namespace

// A single test plays the whole game in order, and each step builds on the board the previous one
// left. The answerer closes the message boxes and keeps their texts, so the size of its list shows
// whether a step opened another box.
class WindowCrossGameTest : public QObject {
    Q_OBJECT

  private slots:
    // A failure here makes Qt Test skip the test functions, so they can rely on the application
    // being set up.
    void initTestCase() { QVERIFY(fixture_.SetUp()); }

    void exampleGameEndsInTheConsolesDeadEnd() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindow form;
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, WritePuzzle(dir, "example.txt", Example40));
        QCOMPARE(form.Form().Game().emptyCount(), 40);

        Controls(form).sbAuto->click();
        // The auto-move shows digits and no candidates, hence the table is read without hints. Its
        // fields that hold no digit number 3 in row 2, 2 in row 4, 4 in row 5 and 3 in row 9,
        // which gives the 12 below.
        QCOMPARE(BoardTexts(form), WindowTexts(FirstHintBoard, false));
        QCOMPARE(form.Form().Game().emptyCount(), 12);

        // Refused because 5 already stands in row 2, at column 1.
        ChooseMove(form, 2, 8, 5);
        Controls(form).bbMakeChoice->click();
        QCOMPARE(answerer.BoxTexts(), QStringList({"It's impossible! Try again..."}));

        // Row 5, column 8 has the candidates 2 and 3, so this move is accepted and the box count
        // stays at 1.
        ChooseMove(form, 5, 8, 2);
        Controls(form).bbMakeChoice->click();
        QCOMPARE(answerer.boxes.size(), 1);

        Controls(form).sbAuto->click();
        QCOMPARE(answerer.boxes.size(), 1);
        // CellText takes the column first, while ChooseMove takes the row first: this is row 2,
        // column 8.
        QCOMPARE(Controls(form).StGr1->CellText(8, 2), QStringLiteral("7"));

        // The auto-move that caused the dead end opened no box; the hint scan is what finds it.
        // The grid is compared after the box has closed, so the candidates must still be there.
        Controls(form).sbHelp->click();
        QCOMPARE(BoardTexts(form), WindowTexts(LastHintBoard, true));
        QCOMPARE(answerer.BoxTexts().last(),
                 QStringLiteral("Вы в тупике!\nНет вариантов для некоторых клеток (см < >)"));
        QCOMPARE(answerer.boxes.size(), 2);
        QCOMPARE(form.Form().GameActive(), 0);
        QVERIFY(PlayButtonsDisabled(form));
    }

  private:
    WindowFixture fixture_;
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(WindowCrossGameTest)
#include "window_cross_game_test.moc"
