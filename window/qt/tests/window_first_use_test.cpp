// SPDX-License-Identifier: MIT
// What a new user meets in the first minute: the folder the dialog opens in,
// its Russian texts, the grid that ignores typed text, the name field's
// completion list that goes with the dialog, and the names a screen reader
// announces.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "board_grid.h"
#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "puzzle_files.h"
#include "up_down.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

namespace {

// Runs in another current folder for the lifetime of the object.
class CurrentFolder {
  public:
    // The old path is taken in the initializer list, before the body changes the folder. The other
    // order would save the new folder.
    explicit CurrentFolder(const QString& path) : previous_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    // Restoring in the destructor also covers a QVERIFY or QCOMPARE that fails, since these leave
    // the test function by an early return.
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    // A copy would restore the folder a second time, at the end of its own lifetime.
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    QString previous_;
};

// An object without an accessible interface gives an empty name, so a check for a name fails with
// a message and does not dereference null.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// Every text the open file dialog shows on its labels and buttons, and its
// buttons' tool tips.
QStringList DialogTexts(const QFileDialog& dialog) {
    // Call this while the dialog is open: hidden widgets are skipped, and after closing they all
    // would be.
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            // A button that shows just an icon has no text, so its tool tip stands in for it.
            texts.append(button->text().isEmpty() ? button->toolTip() : button->text());
        }
    }
    return texts;
}

// Looks for the letters A to Z in either case. Digits, punctuation and the "&" of a shortcut pass,
// as in "&Открыть", and an empty text gives false.
bool HasLatinLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

}  // namespace

// The tests open the dialog by triggering N2, and the answerer takes one queued answer for each
// dialog. What can be seen only while the dialog is open is collected in the onDialog callback and
// mostly checked after the trigger returns.
class WindowFirstUseTest : public QObject {
    Q_OBJECT

  private slots:
    // The scratch folder gets its own cydokyp1.txt, while elsewhere_ stays empty. The two rows of
    // the first test differ in just that.
    void initTestCase() {
        QVERIFY(fixture_.SetUp());
        QVERIFY(elsewhere_.isValid());
        WritePuzzle(fixture_.Folder(), "cydokyp1.txt", Example40);
    }

    // Started from a folder without puzzles, the proposal is the bundled
    // cydokyp1.txt, and confirming it loads it.
    void firstDialogOpensWhereTheProposedFileIs_data() {
        QTest::addColumn<bool>("fromPuzzleFolder");
        QTest::newRow("started in a folder holding it") << true;
        QTest::newRow("started elsewhere: the bundled puzzles") << false;
    }

    void firstDialogOpensWhereTheProposedFileIs() {
        QFETCH(bool, fromPuzzleFolder);
        // Must be a named object declared before the form: it then lasts through both dialogs and
        // is destroyed after the form. A temporary would put the old folder back at the end of
        // this statement.
        const CurrentFolder current(fromPuzzleFolder ? fixture_.Folder().path()
                                                     : elsewhere_.path());
        MainWindow form;
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(QStringLiteral("cydokyp1.txt"));  // the proposal, confirmed
        // The second dialog is cancelled. It is opened just to record the folder it starts in.
        answerer.QueueDialogAnswer(std::nullopt);
        Controls(form).N2->trigger();
        Controls(form).N2->trigger();

        QCOMPARE(answerer.dialogProposals.first(), QStringLiteral("cydokyp1.txt"));
        const QDir folder(answerer.dialogDirectories.first());
        // Looks for the file in the folder itself, so a proposal that could not be confirmed as it
        // stands would fail here.
        QVERIFY(folder.exists(QStringLiteral("cydokyp1.txt")));
        if (fromPuzzleFolder) {
            // Canonical paths are compared because a temporary folder may be reached through a
            // symbolic link, which would make equal folders differ as text.
            QCOMPARE(folder.canonicalPath(), QDir(fixture_.Folder().path()).canonicalPath());
        } else {
            QVERIFY(folder.exists(QStringLiteral("easy-01.txt")));  // the bundled set
        }
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(form.Form().GameActive(), 1);
        // The number of empty cells in the bundled puzzle is not fixed here, so the check asks
        // just for a board that still has some.
        QVERIFY(form.Form().Game().emptyCount() > 0);
        // The next dialog starts where the last file was.
        QCOMPARE(answerer.dialogDirectories.at(1), answerer.dialogDirectories.first());
    }

    void dialogSpeaksRussian() {
        MainWindow form;
        ModalAnswerer answerer;
        QStringList texts;
        // The callback runs while the dialog is on the screen, when its labels and buttons count
        // as visible. The checks wait until later because a failing QVERIFY inside a lambda would
        // leave the lambda and not the test.
        answerer.onDialog = [&] {
            texts = DialogTexts(*qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        };
        answerer.QueueDialogAnswer(std::nullopt);
        Controls(form).N2->trigger();
        QVERIFY(texts.contains(QStringLiteral("&Открыть")));
        QVERIFY(texts.contains(QStringLiteral("Отмена")));
        for (const QString& text : texts) {
            // The text is passed as the message, so a failure names the label or button that is
            // not translated.
            QVERIFY2(!HasLatinLetter(text), qPrintable(text));
        }
    }

    void typingIntoTheGridMovesNothing() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(fixture_.Folder().filePath("example.txt"));
        Controls(form).N2->trigger();
        digitwin::BoardGrid& grid = *Controls(form).StGr1;
        grid.setFocus();
        // Moves the current cell from column 1 to column 2, so the checks below compare with a
        // place that is not the starting one.
        QTest::keyClick(&grid, Qt::Key_Right);
        // A plain Qt item view takes typed text as a search and jumps to a matching cell. Here the
        // digits are moves at row 1, column 2; 9 and 5 both stand in row 1, so they are refused
        // and the answerer closes the boxes.
        QTest::keyClicks(&grid, QStringLiteral("9 5<"));
        QCOMPARE(grid.currentRow(), 1);
        QCOMPARE(grid.currentColumn(), 2);
        QTest::keyClick(&grid, Qt::Key_Down);  // the cursor keys still move it
        QCOMPARE(grid.currentRow(), 2);
    }

    // The name field's completion list goes when Enter confirms a typed
    // name, and does not come back once its listing arrives.
    void completionListClosesWithTheDialog() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        QWidget* popup = nullptr;
        // Carries the result out of the callback. If the wait for the listing fails, the lambda
        // returns early and this stays false.
        bool listShown = false;
        answerer.onDialog = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // "fileNameEdit" is the object name that Qt's own widget dialog gives its name field,
            // so the lookup depends on that dialog being used and not a native one.
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            popup = nameEdit->completer()->popup();
            // Qt reads a folder in the background, so the names are not there when this call
            // returns. That is why the completions are awaited below before the next key is typed.
            dialog->setDirectory(fixture_.Folder().path());
            nameEdit->setFocus();
            nameEdit->clear();
            QTest::keyClicks(nameEdit, QStringLiteral("exa"));
            // The list comes with the first key typed after the folder's listing.
            QVERIFY(QTest::qWaitFor([&] { return nameEdit->completer()->completionCount() > 0; },
                                    2000));
            QTest::keyClicks(nameEdit, QStringLiteral("m"));
            listShown = QTest::qWaitFor([&] { return popup->isVisible(); }, 2000);
            // Completes "exa" and "m" to "example.txt", a file the fixture has written.
            QTest::keyClicks(nameEdit, QStringLiteral("ple.txt"));
            QTest::keyClick(nameEdit, Qt::Key_Return);
            if (dialog->isVisible()) {  // Enter only closed the list: a second one confirms
                QTest::keyClick(nameEdit, Qt::Key_Return);
            }
        };
        Controls(form).N2->trigger();
        // Without this check the last one would also pass for a list that had never opened.
        QVERIFY(listShown);
        QCOMPARE(form.Form().Game().emptyCount(), 40);
        QTest::qWait(300);  // the folder's listing arrives meanwhile
        QVERIFY(!popup->isVisible());
    }

    void controlsHaveAccessibleNames() {
        MainWindow form;
        const FormControls controls = Controls(form);
        // Each row ties an edit and its up-down to the label that names them, so one loop can
        // check the three values alike.
        const struct {
            QLineEdit* edit;
            digitwin::UpDown* upDown;
            QLabel* label;
            QString name;
        } moves[] = {{controls.edtI, controls.udI, controls.Label2, QStringLiteral("Строка")},
                     {controls.edtJ, controls.udJ, controls.Label3, QStringLiteral("Столбец")},
                     {controls.edtK, controls.udK, controls.Label4, QStringLiteral("Значение")}};
        for (const auto& move : moves) {
            QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(move.edit);
            // Yields pairs of a related interface and the kind of relation. The edit must have
            // exactly one label, and "first.first" below is that label's interface.
            const auto labels = edit->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->object(), move.label);
            // The edit and its up-down are the same spin box to a screen reader.
            QAccessibleInterface* upDown = QAccessible::queryAccessibleInterface(move.upDown);
            // Both must report the same name, role, value and range. No puzzle is loaded and
            // nothing was clicked, so the value is the starting position 5, within 1 to 9.
            for (QAccessibleInterface* spinBox : {edit, upDown}) {
                QCOMPARE(spinBox->text(QAccessible::Name), move.name);
                QCOMPARE(spinBox->role(), QAccessible::SpinBox);
                QCOMPARE(spinBox->valueInterface()->currentValue().toInt(), 5);
                QCOMPARE(spinBox->valueInterface()->minimumValue().toInt(), 1);
                QCOMPARE(spinBox->valueInterface()->maximumValue().toInt(), 9);
            }
            QCOMPARE(AccessibleName(move.upDown->UpButton()), QStringLiteral("Увеличить"));
            QCOMPARE(AccessibleName(move.upDown->DownButton()), QStringLiteral("Уменьшить"));
        }
        QCOMPARE(AccessibleName(controls.StGr1), QStringLiteral("Матрица игры"));
        QCOMPARE(QAccessible::queryAccessibleInterface(controls.StGr1)->role(), QAccessible::Table);
        // For these the exact wording is left open; an empty name is the failure, reported with
        // the object's name.
        QObject* const named[] = {controls.Label1,   controls.Label5, controls.bbMakeChoice,
                                  controls.bbCancel, controls.sbHelp, controls.sbAuto};
        for (QObject* object : named) {
            QVERIFY2(!AccessibleName(object).isEmpty(), qPrintable(object->objectName()));
        }
        for (QMenu* menu : {controls.N1, controls.N5}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
            // A separator may stay nameless; any other menu entry needs a name to be announced.
            for (int i = 0; i < accessible->childCount(); ++i) {
                QAccessibleInterface* item = accessible->child(i);
                QVERIFY(item->role() == QAccessible::Separator ||
                        !item->text(QAccessible::Name).isEmpty());
            }
        }
    }

    // Board cells by their place and, in words, what they show.
    void gridCellsHaveAccessibleNames() {
        MainWindow form;
        ModalAnswerer answerer;
        answerer.QueueDialogAnswer(fixture_.Folder().filePath("example.txt"));
        Controls(form).N2->trigger();
        Controls(form).sbHelp->click();  // row 1, column 2 shows " <2> "
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Controls(form).StGr1);
        auto name = [&](int row, int column) {
            // The children run row by row from zero, while the spoken places count from one:
            // name(0, 2) asks for child 2 and expects row 1, column 3.
            return grid->child(row * 9 + column)->text(QAccessible::Name);
        };
        // The three cells cover three wordings: a given digit, a single candidate and two
        // candidates. The last two depend on the hint click above.
        QCOMPARE(name(0, 2), QStringLiteral("строка 1, столбец 3, 7, дано"));
        QCOMPARE(name(0, 1), QStringLiteral("строка 1, столбец 2, один вариант 2"));
        QCOMPARE(name(0, 0), QStringLiteral("строка 1, столбец 1, варианты 2 и 8"));
    }

  private:
    WindowFixture fixture_;
    // Stays empty: the start folder in which no puzzle can be found.
    QTemporaryDir elsewhere_;
};

QTEST_MAIN(WindowFirstUseTest)
#include "window_first_use_test.moc"
