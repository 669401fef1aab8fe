// SPDX-License-Identifier: MIT
// The controls' own behaviour: the up-down controls and their edits, the
// default button on Enter, the button pictures, bbCancel that is never
// pressed.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <map>

#include "board_grid.h"
#include "button_pictures.h"
#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "play_helpers.h"
#include "puzzle_files.h"
#include "up_down.h"
#include "window_fixture.h"

using digitwin::MainWindow;
using namespace digitwin::test;

// Drives the controls of freshly built windows with clicks and key events, then checks positions,
// texts, focus, painted pixels and the state of the game. Qt Test runs the private slots in order,
// and a slot ending in _data fills the table from which the slot of the same name fetches its
// rows. The tests share only the fixture, which must be set up first and gives the path of the
// example puzzle. Where a game is needed, a ModalAnswerer stands in for the user at the file
// dialog and records the message boxes. The picture tests need no window and compare icons pixel
// by pixel.
class WindowControlsTest : public QObject {
    Q_OBJECT

  private slots:
    // A failure here stops the run before the first test, so the others may rely on the fixture.
    void initTestCase() { QVERIFY(fixture_.SetUp()); }

    // Uses the middle control of the three, so that a step reaching a neighbour on either side
    // would show at the end.
    void upDownStepsWithinItsRangeWithoutWrapping() {
        MainWindow form;
        digitwin::UpDown& upDown = *Controls(form).udJ;
        // One click more than needed to tell a stop from a wrap: from 5, six steps up would give
        // 11, which must stay at 9, where a wrap would show 2.
        for (int i = 0; i < 6; ++i) {
            upDown.UpButton()->click();
        }
        QCOMPARE(upDown.Position(), 9);
        QCOMPARE(Controls(form).edtJ->text(), QStringLiteral("9"));
        // From 9, twelve steps down would pass 1 and reach -3; a wrap within 1 to 9 would end at 6
        // instead of 1.
        for (int i = 0; i < 12; ++i) {
            upDown.DownButton()->click();
        }
        QCOMPARE(upDown.Position(), 1);
        QCOMPARE(Controls(form).edtJ->text(), QStringLiteral("1"));
        QCOMPARE(Controls(form).udI->Position(), 5);
        QCOMPARE(Controls(form).udK->Position(), 5);
    }

    // The position starts at 5, so Up, Up, Down goes 6, 7, 6. Ending on a value other than the
    // start shows that the keys were taken at all.
    void arrowKeysStepAndTypingChangesNothing() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Controls(form).edtK->setFocus();
        QTest::keyClick(Controls(form).edtK, Qt::Key_Up);
        QTest::keyClick(Controls(form).edtK, Qt::Key_Up);
        QTest::keyClick(Controls(form).edtK, Qt::Key_Down);
        QCOMPARE(Controls(form).udK->Position(), 6);
        QTest::keyClicks(Controls(form).edtK, QStringLiteral("3"));
        QTest::keyClick(Controls(form).edtK, Qt::Key_Backspace);
        QCOMPARE(Controls(form).edtK->text(), QStringLiteral("6"));
        QCOMPARE(Controls(form).udK->Position(), 6);
    }

    // Counted as moves: a placed digit, or a refused move's box (a second
    // press on the same cell), so a doubled press shows as two.
    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("moves");
        QTest::newRow("grid") << "grid" << 0 << true << 1;
        QTest::newRow("edit") << "edit" << 0 << true << 1;
        QTest::newRow("up-down") << "up-down" << 0 << true << 1;
        QTest::newRow("button") << "button" << 0 << true << 1;
        // The keypad modifier also selects the key itself: the test then sends Key_Enter in place
        // of Key_Return.
        QTest::newRow("keypad enter") << "edit" << int(Qt::KeypadModifier) << true << 1;
        QTest::newRow("keypad enter, button") << "button" << int(Qt::KeypadModifier) << true << 1;
        QTest::newRow("shift") << "grid" << int(Qt::ShiftModifier) << true << 0;
        QTest::newRow("ctrl") << "grid" << int(Qt::ControlModifier) << true << 0;
        QTest::newRow("alt") << "edit" << int(Qt::AltModifier) << true << 0;
        QTest::newRow("ctrl, up-down") << "up-down" << int(Qt::ControlModifier) << true << 0;
        QTest::newRow("shift, button") << "button" << int(Qt::ShiftModifier) << true << 0;
        QTest::newRow("ctrl, button") << "button" << int(Qt::ControlModifier) << true << 0;
        QTest::newRow("alt, button") << "button" << int(Qt::AltModifier) << true << 0;
        // Without a load the play buttons stay disabled, so a plain Enter, which makes a move in
        // the first row, must do nothing here.
        QTest::newRow("button disabled") << "grid" << 0 << false << 0;
    }

    void enterPressesTheDefaultButton() {
        QFETCH(QString, focus);
        QFETCH(int, modifiers);
        QFETCH(bool, loaded);
        QFETCH(int, moves);
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        if (loaded) {
            // Loading and choosing come before the focus is set, since a load may move the focus.
            // The 2 is the one candidate of row 1, column 2 in the example, so the first press is
            // a legal move.
            LoadThroughMenu(form, answerer, fixture_.Example());
            ChooseMove(form, 1, 2, 2);
        }
        const FormControls controls = Controls(form);
        const std::map<QString, QWidget*> targets = {{"grid", controls.StGr1},
                                                     {"edit", controls.edtI},
                                                     {"up-down", controls.udI},
                                                     {"button", controls.bbMakeChoice}};
        QWidget* target = targets.at(focus);
        target->setFocus();
        // Asks the form, not the widget: focusWidget() gives the child chosen for the focus even
        // if the window is not active, and this test waits only for exposure.
        QCOMPARE(form.focusWidget(), target);
        QSignalSpy clicks(controls.bbMakeChoice, &QPushButton::clicked);
        const Qt::Key key = (modifiers & Qt::KeypadModifier) != 0 ? Qt::Key_Enter : Qt::Key_Return;
        QTest::keyClick(target, key, Qt::KeyboardModifiers(modifiers));
        // The example has 40 empty cells. One move leaves 39 and opens no box, so 40 - 39 + 0 = 1;
        // a doubled press would add the refusal's box and give 2. Without a load there is no 40 to
        // count from, so only boxes count.
        const int made =
            (loaded ? 40 - form.Form().Game().emptyCount() : 0) + int(answerer.boxes.size());
        QCOMPARE(made, moves);
        // The clicks are checked apart from the result, so a move made by a path around the button
        // fails too.
        QCOMPARE(clicks.size(), moves);
    }

    // A held Enter makes one move: its auto-repeats do nothing, whether the
    // window or the focused button would take them.
    void heldEnterMakesOneMove_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("grid") << "StGr1";
        QTest::newRow("button") << "bbMakeChoice";
    }

    void heldEnterMakesOneMove() {
        QFETCH(QString, focus);
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        ChooseMove(form, 1, 2, 2);
        // The column holds object names, so a renamed control must be renamed in the table as
        // well.
        auto* target = form.findChild<QWidget*>(focus);
        target->setFocus();
        QSignalSpy clicks(Controls(form).bbMakeChoice, &QPushButton::clicked);
        // One real press, then two marked as auto-repeat, with no release between them, as a held
        // key sends them. QTest::keyClick would send a release after each press, so the events are
        // built by hand.
        for (const bool repeated : {false, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                            repeated);
            QApplication::sendEvent(target, &press);
        }
        QCOMPARE(clicks.size(), 1);
        // One of the 40 empty cells is filled. A repeat taken as a press would try the same cell
        // again and be refused with a box, which the next check excludes.
        QCOMPARE(form.Form().Game().emptyCount(), 39);
        QVERIFY(answerer.boxes.isEmpty());
    }

    // Every control that takes the focus shows it: the window as painted
    // with the focus on the control differs from the window with the focus
    // elsewhere, whether the focus came by Tab, by a load or by the mouse.
    void focusIsVisibleOnEveryControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("reason");
        for (const char* control : {"StGr1", "edtI", "edtJ", "edtK", "bbMakeChoice"}) {
            QTest::addRow("%s by Tab", control) << control << int(Qt::TabFocusReason);
            QTest::addRow("%s by the mouse", control) << control << int(Qt::MouseFocusReason);
        }
        // OtherFocusReason is what setFocus() passes when called without a reason, so this row
        // covers focus given by code.
        QTest::newRow("StGr1 by a load") << "StGr1" << int(Qt::OtherFocusReason);
    }

    void focusIsVisibleOnEveryControl() {
        QFETCH(QString, control);
        QFETCH(int, reason);
        MainWindow form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ModalAnswerer answerer;
        LoadThroughMenu(form, answerer, fixture_.Example());
        // Repeated after the load, because its dialog may have been left as the active window, and
        // hasFocus() below is true only in the active one.
        QApplication::setActiveWindow(&form);
        // Stopped so that nothing the timer does can fall between the two grabs and be taken for a
        // focus mark.
        Controls(form).Timer1->stop();
        auto* target = form.findChild<QWidget*>(control);
        QVERIFY(target != nullptr);
        // The focus elsewhere: on an edit, or on the grid for an edit.
        QWidget* other = control == QStringLiteral("StGr1")
                             ? static_cast<QWidget*>(Controls(form).edtK)
                             : Controls(form).StGr1;
        // Pending events are processed before the grab, so that updates caused by the focus change
        // have been delivered.
        const auto shot = [&form](QWidget* focused, Qt::FocusReason why) {
            focused->setFocus(why);
            QApplication::processEvents();
            return form.grab().toImage();
        };
        // The other control goes first: the load may have left the focus on the target already,
        // and the second shot needs it to arrive there anew.
        const QImage elsewhere = shot(other, Qt::FocusReason(reason));
        const QImage focused = shot(target, Qt::FocusReason(reason));
        QVERIFY(target->hasFocus());
        // Only the target's own area counts: the other control's focus
        // leaving changes pixels too.
        const QRect area =
            target->geometry().translated(target->parentWidget()->mapTo(&form, QPoint()));
        QVERIFY2(focused.copy(area) != elsewhere.copy(area), qPrintable(control));
    }

    void cancelButtonIsNeverPressed() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ModalAnswerer answerer;
        // The answer is queued before the menu action, since the dialog runs inside trigger() and
        // the test gets no turn until it closes.
        answerer.QueueDialogAnswer(fixture_.Example());
        Controls(form).N2->trigger();
        QVERIFY(PlayButtonsEnabled(form));
        QVERIFY(!Controls(form).bbCancel->isEnabled());
        QSignalSpy clicks(Controls(form).bbCancel, &QPushButton::clicked);
        // Qt gives no mouse press to a disabled widget, so the click must leave the spy empty even
        // after a load has enabled the play buttons.
        QTest::mouseClick(Controls(form).bbCancel, Qt::LeftButton);
        QCOMPARE(clicks.size(), 0);
    }

    // With NoFocus, clicking either button leaves the focus where the user had it, in the grid or
    // in an edit.
    void speedButtonsTakeNoFocus() {
        MainWindow form;
        QCOMPARE(Controls(form).sbHelp->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Controls(form).sbAuto->focusPolicy(), Qt::NoFocus);
        QVERIFY(Controls(form).sbHelp->autoRaise());
    }

    // The OK and Abort pictures are the style's own check mark and cross,
    // pixel for pixel, in every size and density, normal and greyed. The
    // style's icon learns the true sizes of its pictures on its first use, so
    // it is compared from its second use on.
    void stockPictures_data() {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<int>("stock");
        QTest::newRow("check mark") << digitwin::OkIcon() << int(QStyle::SP_DialogApplyButton);
        QTest::newRow("cross") << digitwin::AbortIcon() << int(QStyle::SP_DialogCancelButton);
    }

    void stockPictures() {
        QFETCH(QIcon, icon);
        QFETCH(int, stock);
        const QIcon style = QApplication::style()->standardIcon(QStyle::StandardPixmap(stock));
        // The pixmaps are thrown away; the calls are only the first use that the comparison has to
        // come after.
        for (const QSize& size : style.availableSizes()) {
            style.pixmap(size);
        }
        for (const int size : {16, 24, 32, 128}) {
            // Sizes are in logical pixels, so 16 at density 1.5 asks for 24 real ones. Fractional
            // densities are where scaling would most easily differ.
            for (const qreal density : {1.0, 1.5, 2.0}) {
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                    // Both sides are brought to one format, so that only the pixels are compared
                    // and not how each image happens to store them.
                    const auto pixels = [&](const QIcon& of) {
                        return of.pixmap(QSize(size, size), density, mode)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                    };
                    QCOMPARE(pixels(icon), pixels(style));
                }
            }
        }
    }

    void twoImagePictures_data() {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("light bulb") << digitwin::LightBulbPicture();
        QTest::newRow("computer") << digitwin::ComputerPicture();
    }

    void twoImagePictures() {
        QFETCH(QImage, picture);
        // Two 16 x 16 images side by side: the left half is the normal picture, the right half the
        // greyed one.
        QCOMPARE(picture.size(), QSize(32, 16));
        const QIcon icon = digitwin::TwoImageIcon(picture);
        const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
        const QImage greyed = icon.pixmap(16, 16, QIcon::Disabled).toImage();
        QCOMPARE(normal.size(), QSize(16, 16));
        // Equal images would mean that the disabled state does not take its picture from the right
        // half.
        QVERIFY(normal != greyed);
        // The bottom-left colour is transparent wherever it stands; the
        // drawing itself is opaque.
        const QRgb background = picture.pixel(0, 15);
        int opaque = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool isBackground = picture.pixel(x, y) == background;
                QCOMPARE(qAlpha(normal.pixel(x, y)) == 0, isBackground);
                // The greyed pixel is looked up 16 columns to the right, so x = 3 is checked
                // against column 19. The background colour comes from the left half and counts for
                // both.
                QCOMPARE(qAlpha(greyed.pixel(x, y)) == 0, picture.pixel(x + 16, y) == background);
                opaque += isBackground ? 0 : 1;
                if (!isBackground) {
                    const QColor grey = greyed.pixelColor(x, y);
                    QCOMPARE(grey.red(), grey.blue());
                }
            }
        }
        // Of 256 pixels more than 40 must be drawn, since the checks in the loop would also pass
        // for a picture that is almost all background.
        QVERIFY(opaque > 40);
    }

  private:
    WindowFixture fixture_;
};

// Creates the QApplication that widgets and icons need, then runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WindowControlsTest)
#include "window_controls_test.moc"
