// SPDX-License-Identifier: MIT
// The window as it starts: controls, layout, grid metrics, menu, dialog
// settings, the about box and exit.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "board_grid.h"
#include "form_controls.h"
#include "main_window.h"
#include "modal_answerer.h"
#include "puzzle_files.h"
#include "up_down.h"
#include "window_fixture.h"
#include "window_layout.h"

using digitwin::MainWindow;
using namespace digitwin::test;
namespace layout = digitwin::layout;

namespace {

// Checks a newly built window against the tables of window_layout.h and against fixed numbers for
// its pixels, fonts and texts. Every check builds its own MainWindow, so nothing done to one
// window carries over to the next. Checks of pixels, focus or position first show the window and
// wait until it is exposed; the others read the widgets without showing it. Where a menu item
// opens something modal, a ModalAnswerer is prepared before the item is triggered, because control
// comes back only once the modal window has closed.
QString Text(std::string_view text) {
    // A string_view need not end in a null character, so the length is passed along. The bytes are
    // read as UTF-8, which keeps Cyrillic captions intact.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. layout_data is not a test itself:
// its name makes it the source of rows for layout.
class WindowStartTest : public QObject {
    Q_OBJECT

  private slots:
    // When this fails, Qt Test runs none of the tests below.
    void initTestCase() { QVERIFY(fixture_.SetUp()); }

    void startState() {
        MainWindow form;
        // CellText takes the column first, then the row, so the two checks cover the header
        // column's and the header row's digits 1 to 9.
        for (int n = 1; n <= 9; ++n) {
            QCOMPARE(Controls(form).StGr1->CellText(n, 0), QString::number(n));
            QCOMPARE(Controls(form).StGr1->CellText(0, n), QString::number(n));
        }
        QCOMPARE(Controls(form).StGr1->CellText(0, 0), QString());
        for (const QString& text : BoardTexts(form)) {
            QCOMPARE(text, QString());
        }
        QVERIFY(PlayButtonsDisabled(form));
        QVERIFY(!Controls(form).bbCancel->isEnabled());
        QCOMPARE(form.Form().GameActive(), 0);
        for (const QLineEdit* edit :
             {Controls(form).edtI, Controls(form).edtJ, Controls(form).edtK}) {
            QCOMPARE(edit->text(), QStringLiteral("5"));
            QVERIFY(edit->isReadOnly());
        }
        QCOMPARE(form.windowTitle(), QStringLiteral("Судоку"));
        // The form is never shown here, so the timer already runs from construction. A test that
        // counts separator drawings has to stop it first.
        QVERIFY(Controls(form).Timer1->isActive());
        QCOMPARE(Controls(form).Timer1->interval(), layout::TimerIntervalMs);
    }

    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        for (const layout::ControlRow& row : layout::Controls) {
            const layout::Place& place = row.place;
            // newRow wants a null-terminated string, hence the std::string, which lives until the
            // whole statement ends. The values must follow in the order and with the types of the
            // addColumn calls. The control's name doubles as the row's tag, so a failure names the
            // control.
            QTest::newRow(std::string(row.name).c_str())
                << Text(row.name) << QRect(place.left, place.top, place.width, place.height)
                << Text(row.text);
        }
    }

    void layout() {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        MainWindow form;
        // The lookup goes by object name, so a control renamed in the table but not in the window,
        // or the other way round, ends in a null pointer here.
        auto* widget = form.findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        // Geometry is relative to the parent. With the central widget as parent, the table's
        // coordinates start below the menu bar.
        QCOMPARE(widget->parentWidget(), form.centralWidget());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label keeps its place and grows to its text, never cutting it.
            QCOMPARE(label->pos(), geometry.topLeft());
            QCOMPARE(label->height(), geometry.height());
            QVERIFY(label->width() >= geometry.width());
            QVERIFY(label->width() >= label->sizeHint().width());
            QCOMPARE(label->text(), text);
            QCOMPARE(label->font().pixelSize(), 13);
            // Labels must not reach the exact comparison below, as theirs may be wider than the
            // table says.
            return;
        }
        QCOMPARE(widget->geometry(), geometry);
        // A control that is neither a line edit nor a button has only its geometry compared.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(edit->text(), text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(button->text(), text);
            QVERIFY(!button->icon().isNull());
        }
    }

    void windowIsFixedAndNotMaximizable() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.centralWidget()->size(),
                 QSize(layout::ClientSize.width, layout::ClientSize.height));
        QCOMPARE(form.centralWidget()->y(), form.menuBar()->height());
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(QApplication::focusWidget(), Controls(form).StGr1);
        const QPoint centre = form.screen()->availableGeometry().center();
        // Centres are rounded to whole pixels, so a small offset is allowed: one pixel off both
        // ways gives 1 + 1 = 2 and passes, two and one give 3 and fail.
        QVERIFY((form.frameGeometry().center() - centre).manhattanLength() <= 2);
    }

    // The icon theme's own icon of the game, once the window has been
    // drawn: here a theme whose icon is all blue.
    void themeIconComesAfterTheFirstDrawing() {
        // Declared before the window, so the folder with the theme is removed only after the
        // window is gone.
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        QVERIFY(QDir(themes.path()).mkpath(QStringLiteral("hicolor/48x48/apps")));
        QFile index(themes.filePath(QStringLiteral("hicolor/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon Theme]\nName=hicolor\nDirectories=48x48/apps\n\n"
            "[48x48/apps]\nSize=48\nType=Fixed\n");
        // Closing writes out the buffered text; the theme is read from the disk later.
        index.close();
        QImage blue(48, 48, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(themes.filePath(QStringLiteral("hicolor/48x48/apps/digitwin.png"))));
        // Theme path and name belong to the whole program. They are put back at the end, since
        // windowHasTheGameIcon expects the built-in picture.
        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        // Replaces the search list instead of adding to it, so that the blue icon is the one
        // found.
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        const auto centre = [](const MainWindow& form) {
            return QColor(form.windowIcon().pixmap(QSize(48, 48)).toImage().pixel(22, 22));
        };
        {
            MainWindow form;
            QVERIFY(centre(form) != QColor(Qt::blue));  // the built-in picture first
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // Exposure does not mean that the icon has changed yet, so the comparison is repeated
            // until it holds or times out.
            QTRY_COMPARE(centre(form), QColor(Qt::blue));
        }
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    }

    // The game's icon, also where the icon theme has none: the built-in
    // picture, at the size of the desktop entry's icon.
    void windowHasTheGameIcon() {
        MainWindow form;
        QVERIFY(!form.windowIcon().isNull());
        // QIcon may hand out a smaller pixmap than asked for, so the size check below fails for a
        // picture that exists only in smaller sizes.
        const QImage picture = form.windowIcon().pixmap(QSize(48, 48)).toImage();
        QCOMPARE(picture.size(), QSize(48, 48));
        // The grid's yellow centre cell of the picture, not a generic icon.
        const QColor centre(picture.pixel(22, 22));
        // Yellow is strong red and green with little blue. A light grey such as (240, 240, 240)
        // passes the first two limits and fails the third.
        QVERIFY2(centre.red() > 0xe0 && centre.green() > 0xc0 && centre.blue() < 0x80,
                 qPrintable(centre.name()));
    }

    void fonts() {
        const QString tahoma = QStringLiteral("Tahoma");
        MainWindow form;
        // pixelSize() is -1 for a font set in points, so this also requires a size given in
        // pixels.
        QCOMPARE(form.font().pixelSize(), 13);
        QCOMPARE(Controls(form).StGr1->font().pixelSize(), 19);
        // QFontInfo tells which font is really used, not which was asked for, so a substitute for
        // Tahoma fails.
        QCOMPARE(QFontInfo(Controls(form).Label1->font()).family(), tahoma);
        QCOMPARE(QFontInfo(Controls(form).StGr1->font()).family(), tahoma);
    }

    void gridMetrics() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const digitwin::BoardGrid& grid = *Controls(form).StGr1;
        // The diagonal touches each of the ten rows and columns once. The step is the cell plus
        // its 1 px line: cell 3 starts at (195, 75) and measures 64 by 24.
        for (int i = 0; i < 10; ++i) {
            const QRect cell = grid.visualRect(grid.model()->index(i, i));
            QCOMPARE(cell, QRect(65 * i, 25 * i, 64, 24));
        }
        // Ten columns of 65 px and ten rows of 25 px must fit, or scroll bars would be needed.
        QVERIFY(grid.viewport()->width() >= 650);
        QVERIFY(grid.viewport()->height() >= 250);
        QVERIFY(!grid.horizontalScrollBar()->isVisible());
        QVERIFY(!grid.verticalScrollBar()->isVisible());
        // A single 1 px border: the client area starts right inside it.
        QCOMPARE(grid.viewport()->pos(), QPoint(1, 1));
    }

    void gridCellsSelectableButNotEditable() {
        MainWindow form;
        const auto* model = Controls(form).StGr1->model();
        // The model's index takes the row first: (0, 3) lies in the header row, (4, 0) in the
        // header column.
        QCOMPARE(model->flags(model->index(0, 3)), Qt::NoItemFlags);
        QCOMPARE(model->flags(model->index(4, 0)), Qt::NoItemFlags);
        QCOMPARE(model->flags(model->index(4, 3)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        QCOMPARE(Controls(form).StGr1->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The cursor cannot enter the header row or column.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(Controls(form).StGr1->currentIndex(), model->index(1, 1));
        // From (1, 1) either key would lead into a header cell; those are not enabled, so the
        // cursor stays.
        QTest::keyClick(Controls(form).StGr1, Qt::Key_Up);
        QTest::keyClick(Controls(form).StGr1, Qt::Key_Left);
        QCOMPARE(Controls(form).StGr1->currentIndex(), model->index(1, 1));
    }

    void gridPainting() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Controls(form).StGr1->SetCellText(1, 1, QStringLiteral("8"));
        // Column 2, row 1: the cell to the right of the one above, with a text far too wide for
        // its 64 px.
        Controls(form).StGr1->SetCellText(2, 1, QStringLiteral("8888888888"));
        // A selected cell is painted in the highlight colour, which would spoil the comparisons
        // with the base colour.
        Controls(form).StGr1->clearSelection();
        Controls(form).StGr1->clearFocus();  // its focus frame is a test of its own
        const QImage image = Controls(form).StGr1->viewport()->grab().toImage();
        const QPalette palette = Controls(form).StGr1->palette();
        // Header cells in the button-face colour of the active palette,
        // board cells on the base colour, 1 px lines between them.
        QCOMPARE(image.pixelColor(40, 3), palette.color(QPalette::Active, QPalette::Button));
        QCOMPARE(image.pixelColor(3, 40), palette.color(QPalette::Active, QPalette::Button));
        const QColor base = palette.color(QPalette::Active, QPalette::Base);
        // The last pixel of cell (1, 1), at (128, 48), just inside its lines.
        QCOMPARE(image.pixelColor(65 + 63, 25 + 23), base);
        // x = 194 is the line right of column 2; in the next check y = 74 is the line below row 2.
        QVERIFY(image.pixelColor(65 * 3 - 1, 60) != base);
        QVERIFY(image.pixelColor(100, 25 * 3 - 1) != base);
        // The text of cell (1, 1) starts 2 px right of and below its corner.
        int left = 1000;
        int top = 1000;
        for (int y = 25; y < 49; ++y) {
            for (int x = 65; x < 129; ++x) {
                if (image.pixelColor(x, y) != base) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                }
            }
        }
        // The lower limits are the cell's corner plus 2 px. The upper ones leave 13 px for the
        // blank space around a glyph, yet reject centred text: a digit 10 px wide would start near
        // 65 + 27 = 92.
        QVERIFY(left >= 67 && left < 80);
        QVERIFY(top >= 27 && top < 40);
        // A long text is clipped to its cell: the next cell stays blank.
        for (int y = 50; y < 74; ++y) {
            // Column 3 spans x from 195 to 258; y - 25 turns 50 to 73 into 25 to 48, the inside of
            // row 1.
            for (int x = 195; x < 259; ++x) {
                QCOMPARE(image.pixelColor(x, y - 25), base);
            }
        }
    }

    // Blank cells, with no text or only a space, show their background:
    // the base colour, or the highlight while selected. The 1 px lines run
    // along every cell's right and bottom edge in the style's grid colour and
    // end with the table.
    void gridPaintsBlankCellsAndLines() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        digitwin::BoardGrid& grid = *Controls(form).StGr1;
        grid.SetCellText(3, 2, QStringLiteral(" "));
        // setCurrentCell takes the row first while SetCellText takes the column first, so both
        // lines mean the same cell: column 3, row 2. Making it current also selects it.
        grid.setCurrentCell(2, 3);
        grid.clearFocus();  // its focus frame is a test of its own
        const QImage image = grid.viewport()->grab().toImage();
        const QPalette palette = grid.palette();
        const QColor base = palette.color(QPalette::Active, QPalette::Base);
        QCOMPARE(image.pixelColor(65 * 3 + 30, 25 * 2 + 12),
                 palette.color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(image.pixelColor(65 * 5 + 30, 25 * 5 + 12), base);

        QStyleOptionViewItem option;
        option.initFrom(&grid);
        // The style hint comes back as an int holding the colour's ARGB bits, so it is cast to
        // QRgb before it becomes a colour.
        const QColor line = QColor::fromRgba(static_cast<QRgb>(
            grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid)));
        // If both colours were equal, the line checks below could not tell a line from a blank
        // cell.
        QVERIFY(line != base);
        // The lines lie at x = 64, 129 and so on to 649, and at y = 24, 49 and so on to 249. Each
        // is probed halfway along a cell of row 5 or column 5.
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(image.pixelColor(65 * n - 1, 25 * 5 + 12), line);
            QCOMPARE(image.pixelColor(65 * 5 + 30, 25 * n - 1), line);
        }
        QCOMPARE(image.pixelColor(649, 249), line);
        // Six pixels right of the last line, and next three below it: the viewport must reach past
        // the table for these points to exist.
        QCOMPARE(image.pixelColor(655, 100), base);
        QCOMPARE(image.pixelColor(100, 252), base);
    }

    void menu() {
        MainWindow form;
        // The menu bar's menus and each menu's items, in the rows' order.
        QList<QAction*> menus;
        QList<QAction*> items;
        QMenu* menu = nullptr;
        // The table is flat: a Menu row opens a menu, and the rows after it are its items until
        // the next Menu row.
        for (const layout::MenuRow& row : layout::Menu) {
            if (row.kind == layout::MenuKind::Menu) {
                if (menu != nullptr) {
                    // The menu before is complete only now. Comparing whole lists also catches
                    // extra items and a wrong order.
                    QCOMPARE(menu->actions(), items);
                }
                menu = form.findChild<QMenu*>(Text(row.name));
                QVERIFY(menu != nullptr);
                QCOMPARE(menu->title(), Text(row.text));
                menus.append(menu->menuAction());
                items.clear();
                continue;
            }
            auto* action = form.findChild<QAction*>(Text(row.name));
            QVERIFY(action != nullptr);
            items.append(action);
            QCOMPARE(action->isSeparator(), row.kind == layout::MenuKind::Separator);
            if (!action->isSeparator()) {
                QCOMPARE(action->text(), Text(row.text));
                QVERIFY(action->isEnabled());
                QVERIFY(action->shortcut().isEmpty());
            }
        }
        // No Menu row follows the last menu, so its items are compared after the loop.
        QCOMPARE(menu->actions(), items);
        QCOMPARE(Controls(form).MainMenu1->actions(), menus);
    }

    void dialogSettings() {
        MainWindow form;
        ModalAnswerer answerer;
        // A failed QVERIFY inside the handler leaves only the handler. The flag is set at its very
        // end, so the test also fails if the handler stops early or never runs.
        bool checked = false;
        answerer.onDialog = [&] {
            const auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(open != nullptr);
            const QFileDialog& dialog = *open;
            const layout::FileDialog& described = layout::OpenDialog;
            QCOMPARE(dialog.objectName(), Text(described.name));
            QCOMPARE(dialog.windowTitle(), Text(described.title));
            // Qt keeps a filter as one string, the name followed by the patterns in brackets.
            QCOMPARE(dialog.nameFilters(),
                     QStringList({Text(described.filterName) + QStringLiteral(" (") +
                                  Text(described.filterPattern) + QStringLiteral(")")}));
            QVERIFY(dialog.testOption(QFileDialog::HideNameFilterDetails));
            QCOMPARE(dialog.defaultSuffix(), Text(described.defaultSuffix));
            QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
            // The widget settings read here describe what the user sees only while Qt draws the
            // dialog itself.
            QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
            QVERIFY(!dialog.testOption(QFileDialog::ReadOnly));
            QVERIFY(dialog.isSizeGripEnabled());
            checked = true;
        };
        // An empty answer cancels the dialog. It has to be queued before the trigger, which
        // returns only after the dialog has closed.
        answerer.QueueDialogAnswer(std::nullopt);
        Controls(form).N2->trigger();
        QVERIFY(checked);
    }

    void aboutBoxChangesNothing() {
        MainWindow form;
        ModalAnswerer answerer;
        Controls(form).N6->trigger();
        QCOMPARE(answerer.boxes.size(), 1);
        const BoxRecord& box = answerer.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Судоку"));
        QCOMPARE(box.text,
                 QStringLiteral("Специально для лекции по ПЯВУ\n"
                                "Расставьте цифры от 1 до 9 так, чтобы они не повторялись\n"
                                "в строке, столбце, квадрате..."));
        QCOMPARE(box.buttons, QStringList({QStringLiteral("OK")}));
        QVERIFY(PlayButtonsDisabled(form));
        QCOMPARE(form.Form().GameActive(), 0);
        // 81 is the 9 by 9 board without its headers; a null QString equals an empty one.
        QCOMPARE(BoardTexts(form), QStringList(81, QString()));
    }

    void exitClosesTheWindow() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Controls(form).N4->trigger();
        QVERIFY(!form.isVisible());
    }

  private:
    // Set up once and shared by all tests; as a member it outlives every window they build.
    WindowFixture fixture_;
};

// Supplies a main() that creates the QApplication before the test object, as widgets need one.
QTEST_MAIN(WindowStartTest)
#include "window_start_test.moc"
