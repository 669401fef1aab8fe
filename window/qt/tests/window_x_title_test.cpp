// SPDX-License-Identifier: MIT
// The titles as the window system shows them: under X, Qt may add the
// application's display name to a window's title, so the X title of the
// main window, of a message box and of the open file dialog is read back
// from the X server. Runs on the xcb platform (ctest starts it under
// xvfb-run where that exists) and skips where no X display can be had.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "puzzle_files.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

namespace {

// The property of the X window of widget's top level as xprop prints it, or
// a description of why it could not be read.
QString XProperty(QWidget& widget, const QString& property) {
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(widget.window()->winId()), property});
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0) {
        return QStringLiteral("(xprop failed)");
    }
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// The title of the X window of widget's top level as the X server holds it,
// or a description of why it could not be read.
QString XTitle(QWidget& widget) {
    // _NET_WM_NAME(UTF8_STRING) = "title"
    const QString line = XProperty(widget, QStringLiteral("_NET_WM_NAME"));
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    if (open < 0 || !line.endsWith(QLatin1Char('"'))) {
        return line;
    }
    return line.mid(open + 1, line.size() - open - 2);
}

}  // namespace

class WindowXTitleTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("no X display (run under xvfb-run)");
        }
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
            QSKIP("xprop is not installed (x11-utils)");
        }
        QVERIFY(fixture_.SetUp());
    }

    void titlesAsTheWindowSystemShowsThem() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(XTitle(form), QStringLiteral("Судоку"));
        // The window's own icon, for the title bar and the taskbar, not the
        // window manager's default: _NET_WM_ICON(CARDINAL) = Icon (48 x 48): ...
        const QString icon = XProperty(form, QStringLiteral("_NET_WM_ICON"));
        QVERIFY2(icon.contains(QStringLiteral("Icon (48 x 48)")), qPrintable(icon.left(200)));

        ModalAnswerer answerer;
        QString dialogTitle;
        answerer.onDialog = [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialogTitle = XTitle(*dialog);
        };
        answerer.QueueDialogAnswer(std::nullopt);
        Controls(form).N2->trigger();
        QCOMPARE(dialogTitle, QStringLiteral("Открыть файл с матрицей игры"));

        QString boxTitle;
        answerer.onBox = [&](const BoxRecord&) {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(QTest::qWaitForWindowExposed(box));
            boxTitle = XTitle(*box);
        };
        Controls(form).N6->trigger();
        QCOMPARE(boxTitle, QStringLiteral("Судоку"));
    }

  private:
    WindowFixture fixture_;
};

QTEST_MAIN(WindowXTitleTest)
#include "window_x_title_test.moc"
