// SPDX-License-Identifier: MIT
// A load that takes long: the window's event loop runs on while the read
// waits (here on a pipe whose writer sends nothing yet), with a busy cursor;
// the load then completes in its usual order, and closing the window ends
// the wait, and the program, at once.
#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "board_grid.h"
#include "core_path.h"
#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "named_pipe.h"
#include "puzzle_files.h"
#include "separator_counter.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

namespace {

constexpr const char* ChildOption = "--close-during-load";

bool BusyCursorShown() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

// The child program of closeEndsTheProgram: digitwin's event loop, a load
// from the pipe started from it, and the window closed while it waits.
int CloseDuringLoad(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication();
    MainWindow form;
    form.show();
    const QString pipe = QString::fromLocal8Bit(argv[2]);
    QTimer load;
    load.setSingleShot(true);
    QObject::connect(&load, &QTimer::timeout, &form, [&] {
        static_cast<void>(form.Form().LoadChosenFile(digitwin::CorePath(pipe)));
    });
    load.start(0);
    QTimer close;
    close.setSingleShot(true);
    QObject::connect(&close, &QTimer::timeout, &form, &QWidget::close);
    close.start(300);
    return QApplication::exec();
}

}  // namespace

class WindowSlowLoadTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(fixture_.SetUp()); }

    void eventLoopRunsWhileTheReadWaits() {
        NamedPipe pipe(fixture_.Folder().filePath("slow.txt"));
        QVERIFY(pipe.IsOpen());
        MainWindow form;
        Controls(form).Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const SeparatorCounter separators(form);
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(pipe.Path());

        bool timerFired = false;
        bool busyWhileWaiting = false;
        bool startedWhileWaiting = true;
        QTimer::singleShot(300, &form, [&] {
            timerFired = true;
            busyWhileWaiting = BusyCursorShown();
            startedWhileWaiting = form.Form().GameActive() != 0 || PlayButtonsEnabled(form);
            pipe.SendAndClose(PuzzleText(Example40).toLatin1());
        });
        Controls(form).N2->trigger();

        QVERIFY(timerFired);
        QVERIFY(busyWhileWaiting);
        QVERIFY(!startedWhileWaiting);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(BoardTexts(form), ShownBoard(Example40));
        QCOMPARE(form.Form().GameActive(), 1);
        QCOMPARE(form.Form().Game().emptyCount(), 40);
        QVERIFY(PlayButtonsEnabled(form));
        QCOMPARE(separators.Count(), 1);
    }

    // The box comes after the wait, with the usual cursor, before the
    // buttons change and before the separators are drawn.
    void failureAfterAWaitKeepsItsOrder() {
        NamedPipe pipe(fixture_.Folder().filePath("slow-bad.txt"));
        QVERIFY(pipe.IsOpen());
        MainWindow form;
        Controls(form).Timer1->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(fixture_.Example());
        answerer.QueueDialogAnswer(pipe.Path());
        Controls(form).N2->trigger();
        const SeparatorCounter separators(form);

        bool busyWhileOpen = true;
        bool enabledWhileOpen = false;
        int separatorsWhileOpen = -1;
        answerer.onBox = [&](const BoxRecord&) {
            busyWhileOpen = BusyCursorShown();
            enabledWhileOpen = PlayButtonsEnabled(form);
            separatorsWhileOpen = separators.Count();
        };
        QTimer::singleShot(200, &form, [&] { pipe.SendAndClose("1 2 3 x\n"); });
        Controls(form).N2->trigger();

        QCOMPARE(answerer.BoxTexts(),
                 QStringList({"Input file format error! \nEInOutError: Invalid numeric input"}));
        QVERIFY(!busyWhileOpen);
        QVERIFY(enabledWhileOpen);
        QCOMPARE(separatorsWhileOpen, 0);
        QCOMPARE(separators.Count(), 1);
        QCOMPARE(form.Form().GameActive(), 0);
        QVERIFY(PlayButtonsDisabled(form));
        QCOMPARE(BoardTexts(form), ShownBoard(Example40));
    }

    // Closing abandons the load: nothing of it reaches the window, even when
    // the pipe sends the puzzle afterwards.
    void closingEndsTheWait() {
        NamedPipe pipe(fixture_.Folder().filePath("never.txt"));
        QVERIFY(pipe.IsOpen());
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(pipe.Path());
        QTimer::singleShot(300, &form, [&] { form.close(); });
        Controls(form).N2->trigger();

        QVERIFY(!form.isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        pipe.SendAndClose(PuzzleText(Example40).toLatin1());
        QTest::qWait(200);
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(form.Form().GameActive(), 0);
        QVERIFY(PlayButtonsDisabled(form));
        QCOMPARE(BoardTexts(form), QStringList(81, QString()));
    }

    // The program ends while its read still waits on the pipe.
    void closeEndsTheProgram() {
        NamedPipe pipe(fixture_.Folder().filePath("child.txt"));
        QVERIFY(pipe.IsOpen());
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QApplication::applicationFilePath(), {ChildOption, pipe.Path()});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForFinished(10000), "the program went on after its window closed");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

  private:
    WindowFixture fixture_;
};

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], ChildOption) == 0) {
        return CloseDuringLoad(argc, argv);
    }
    QApplication app(argc, argv);
    WindowSlowLoadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_slow_load_test.moc"
