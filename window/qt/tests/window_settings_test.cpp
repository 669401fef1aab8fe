// SPDX-License-Identifier: MIT
// The window keeps no settings: Qt's file dialog remembers its folder,
// history and view in the user's settings when it is destroyed, and the
// game must leave no such file behind. The test runs with its own
// XDG_CONFIG_HOME (see CMakeLists.txt), so nothing of the user's is touched.
#include <QDir>
#include <QProcessEnvironment>
#include <QTest>

#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "puzzle_files.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

class WindowSettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        configHome_ = QProcessEnvironment::systemEnvironment().value("XDG_CONFIG_HOME");
        QVERIFY2(!configHome_.isEmpty(), "the test needs XDG_CONFIG_HOME of its own");
        QDir(configHome_).removeRecursively();
        QVERIFY(QDir().mkpath(configHome_));
        QVERIFY(fixture_.SetUp());
    }

    void dialogsCancelledAndConfirmedWriteNothing() {
        const QString& puzzle = fixture_.Example();
        {
            MainWindow form;
            ModalAnswerer answerer;
            answerer.QueueDialogAnswer(std::nullopt);
            answerer.QueueDialogAnswer(puzzle);
            Controls(form).N2->trigger();
            Controls(form).N2->trigger();
            QCOMPARE(form.Form().Game().emptyCount(), 40);
        }  // the window, and with it the dialog, destroyed
        QCOMPARE(
            QDir(configHome_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

  private:
    QString configHome_;
    WindowFixture fixture_;
};

QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
