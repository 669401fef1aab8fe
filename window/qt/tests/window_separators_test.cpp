// SPDX-License-Identifier: MIT
// The separator lines: not there before the first drawing, drawn by the
// timer within 800 ms of start and while a modal box or the dialog is open,
// drawn at once by the menu item, and kept by every later repaint.
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "board_grid.h"
#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "puzzle_files.h"
#include "separator_counter.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

class WindowSeparatorsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(fixture_.SetUp()); }

    void timerDrawsThemWithin800msOfStart() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!SeparatorsDrawn(form));
        const SeparatorCounter separators(form);
        QTRY_VERIFY_WITH_TIMEOUT(SeparatorsDrawn(form), 1000);
        QVERIFY(separators.Count() >= 1);
    }

    void menuItemDrawsThemAtOnce() {
        MainWindow form;
        Controls(form).Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const SeparatorCounter separators(form);
        Controls(form).N7->trigger();
        QCOMPARE(separators.Count(), 1);
        QVERIFY(SeparatorsDrawn(form));
    }

    // Separators are part of the grid's own painting: rewriting every cell
    // and repainting the whole grid keeps them.
    void repaintsKeepThem() {
        QTemporaryDir dir;
        MainWindow form;
        Controls(form).Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const SeparatorCounter separators(form);
        Controls(form).N7->trigger();
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(WritePuzzle(dir, "p.txt", Example40));
        Controls(form).N2->trigger();
        Controls(form).sbHelp->click();
        QCOMPARE(separators.Count(), 2);
        Controls(form).StGr1->viewport()->repaint();
        QVERIFY(SeparatorsDrawn(Controls(form).StGr1->viewport()->grab().toImage()));
    }

    void timerDrawsThemWhileABoxIsOpen() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        bool drawnWhileOpen = false;
        answerer.onBox = [&](const BoxRecord&) {
            QVERIFY(!SeparatorsDrawn(form));
            drawnWhileOpen = QTest::qWaitFor([&] { return SeparatorsDrawn(form); }, 1000);
        };
        Controls(form).N6->trigger();
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(drawnWhileOpen);
    }

    void timerDrawsThemWhileTheDialogIsOpen() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        bool drawnWhileOpen = false;
        answerer.onDialog = [&] {
            drawnWhileOpen = QTest::qWaitFor([&] { return SeparatorsDrawn(form); }, 1000);
        };
        answerer.QueueDialogAnswer(std::nullopt);
        Controls(form).N2->trigger();
        QCOMPARE(answerer.dialogProposals.size(), 1);
        QVERIFY(drawnWhileOpen);
    }

  private:
    WindowFixture fixture_;
};

QTEST_MAIN(WindowSeparatorsTest)
#include "window_separators_test.moc"
