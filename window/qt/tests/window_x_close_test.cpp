// SPDX-License-Identifier: MIT
// Closing the window while a load waits, as a user does it: under a window
// manager on the X server, the close request of the window manager
// (`wmctrl -c`, which sends WM_DELETE_WINDOW) reaches the window during the
// load and closes it, while the user's clicks and keys are held back. Runs
// on the xcb platform (ctest starts it under xvfb-run where that exists),
// starts openbox itself, and skips where no X display or no window manager
// can be had.
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "named_pipe.h"
#include "play_helpers.h"
#include "puzzle_files.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

namespace {

const QString Title = QStringLiteral("Судоку");
// Far longer than any close should take; only a window that never closes
// waits so long.
constexpr int Bound = 20000;  // ms

// Runs program with arguments to its end; gives its output, or nothing when
// it failed.
std::optional<QString> Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether the window manager lists a window with the game's title.
bool ManagerListsTheWindow() {
    const std::optional<QString> list = Run(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
    return list && list->contains(Title);
}

// Polls condition every 20 ms, in the event loop that runs now, until it
// holds or the bound has passed.
bool WaitFor(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(Bound);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(20);
    }
    return true;
}

}  // namespace

class WindowXCloseTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("no X display (run under xvfb-run)");
        }
        for (const char* tool : {"openbox", "wmctrl", "xdotool"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
            }
        }
        QVERIFY(fixture_.SetUp());
        // A window manager of this display's own; another one may run there
        // already, and then this one ends at once.
        // openbox runs its start-up command once it manages windows.
        const QString ready = fixture_.Folder().filePath(QStringLiteral("manager-ready"));
        manager_.start(QStringLiteral("openbox"),
                       {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                        QStringLiteral("touch ") + ready});
        if (!WaitFor([&] { return QFile::exists(ready); })) {
            QSKIP("no window manager could be started on this display");
        }
    }

    void cleanupTestCase() {
        manager_.terminate();
        manager_.waitForFinished(5000);
    }

    // The close request during a load that waits for a writer: the window
    // goes, and the load is abandoned.
    void closeRequestDuringALoad() {
        NamedPipe pipe(fixture_.Folder().filePath("never.txt"));
        QVERIFY(pipe.IsOpen());
        MainWindow form;
        QVERIFY(ShowManaged(form));
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(pipe.Path());

        // Nothing may run a nested event loop here: it would take the close
        // request even where the window's own wait holds it back.
        QTimer::singleShot(300, &form, [&] {
            QProcess::startDetached(QStringLiteral("wmctrl"), {QStringLiteral("-c"), Title});
        });
        // Ends the load of a window that does not close, so that the test ends.
        bool boundReached = false;
        QTimer::singleShot(Bound, &form, [&] {
            boundReached = true;
            pipe.SendAndClose(PuzzleText(Example40).toLatin1());
        });
        Controls(form).N2->trigger();

        QVERIFY2(!boundReached, "the window did not close during the load");
        QVERIFY(!form.isVisible());
        QVERIFY(WaitFor([] { return !ManagerListsTheWindow(); }));
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(form.Form().GameActive(), 0);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // During the load a click on an enabled button and the key that opens
    // the menu do nothing, and the menu bar shows that it cannot be used.
    void inputDuringALoadIsHeldBack() {
        NamedPipe pipe(fixture_.Folder().filePath("slow-bad.txt"));
        QVERIFY(pipe.IsOpen());
        MainWindow form;
        QVERIFY(ShowManaged(form));
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        ChooseMove(form, 1, 1, 2);  // allowed
        const FormControls controls = Controls(form);
        const QPoint button =
            controls.bbMakeChoice->mapToGlobal(controls.bbMakeChoice->rect().center());
        answerer.QueueDialogAnswer(pipe.Path());

        bool menuBarEnabled = true;
        bool popupOpened = true;
        int emptyCount = -1;
        QTimer::singleShot(300, &form, [&] {
            Run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(button.x()),
                 QString::number(button.y()), QStringLiteral("click"), QStringLiteral("1"),
                 QStringLiteral("key"), QStringLiteral("F10"), QStringLiteral("alt+f")});
        });
        // By then what the X server sent has arrived.
        QTimer::singleShot(800, &form, [&] {
            menuBarEnabled = controls.MainMenu1->isEnabled();
            popupOpened = QApplication::activePopupWidget() != nullptr;
            emptyCount = form.Form().Game().emptyCount();
            pipe.SendAndClose("1 2 3 x\n");
        });
        controls.N2->trigger();

        QVERIFY(!menuBarEnabled);
        QVERIFY(!popupOpened);
        QCOMPARE(emptyCount, 40);
        QVERIFY(controls.MainMenu1->isEnabled());
        QCOMPARE(answerer.BoxTexts(),
                 QStringList({"Input file format error! \nEInOutError: Invalid numeric input"}));
    }

  private:
    // Shows form and waits until the window manager has taken it on.
    static bool ShowManaged(MainWindow& form) {
        form.show();
        return WaitFor(ManagerListsTheWindow) && QTest::qWaitForWindowExposed(&form) &&
               QTest::qWaitForWindowActive(&form);
    }

    WindowFixture fixture_;
    QProcess manager_;
};

QTEST_MAIN(WindowXCloseTest)
#include "window_x_close_test.moc"
