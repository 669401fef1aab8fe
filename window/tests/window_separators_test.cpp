// The separator lines: not there before the first drawing, drawn by the
// timer within 800 ms of start and while a modal box or the dialog is open,
// drawn at once by the menu item, and kept by every later repaint.
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "board_grid.h"
#include "frm_main.h"
#include "modal_answerer.h"
#include "puzzle_files.h"

using digitwin::TfrmMain;
using namespace digitwin::test;

class WindowSeparatorsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetUpApplication(); }

    void timerDrawsThemWithin800msOfStart() {
        TfrmMain form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!SeparatorsDrawn(form));
        QTRY_VERIFY_WITH_TIMEOUT(SeparatorsDrawn(form), 1000);
        QVERIFY(form.StGr1->SeparatorRequests() >= 1);
    }

    void menuItemDrawsThemAtOnce() {
        TfrmMain form;
        form.Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.N7->trigger();
        QVERIFY(SeparatorsDrawn(form));
        QCOMPARE(form.StGr1->SeparatorRequests(), 1);
    }

    // Separators are part of the grid's own painting: rewriting every cell
    // and repainting the whole grid keeps them.
    void repaintsKeepThem() {
        QTemporaryDir dir;
        TfrmMain form;
        form.Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.N7->trigger();
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(WritePuzzle(dir, "p.txt", Example40));
        form.N2->trigger();
        form.sbHelp->click();
        form.StGr1->viewport()->repaint();
        QVERIFY(SeparatorsDrawn(form.StGr1->viewport()->grab().toImage()));
        QCOMPARE(form.StGr1->SeparatorRequests(), 2);
    }

    void timerDrawsThemWhileABoxIsOpen() {
        TfrmMain form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        bool drawnWhileOpen = false;
        answerer.onBox = [&](const BoxRecord&) {
            QVERIFY(!SeparatorsDrawn(form));
            drawnWhileOpen = QTest::qWaitFor([&] { return SeparatorsDrawn(form); }, 1000);
        };
        form.N6->trigger();
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(drawnWhileOpen);
    }

    void timerDrawsThemWhileTheDialogIsOpen() {
        TfrmMain form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        bool drawnWhileOpen = false;
        answerer.onDialog = [&] {
            drawnWhileOpen = QTest::qWaitFor([&] { return SeparatorsDrawn(form); }, 1000);
        };
        answerer.QueueDialogAnswer(std::nullopt);
        form.N2->trigger();
        QCOMPARE(answerer.dialogProposals.size(), 1);
        QVERIFY(drawnWhileOpen);
    }
};

QTEST_MAIN(WindowSeparatorsTest)
#include "window_separators_test.moc"
