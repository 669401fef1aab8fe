// SPDX-License-Identifier: MIT
// The window's construction: every control at its place, the menu, the
// dialog and the timer, then the form's FormCreate; the Enter rule of the
// default button and the first placing of the window.
#include "main_window.h"

#include <QAction>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "announcer.h"
#include "app_fonts.h"
#include "board_grid.h"
#include "button_pictures.h"
#include "completion_closer.h"
#include "keyboard_access.h"
#include "message_box.h"
#include "puzzle_folder.h"
#include "up_down.h"
#include "window_icon.h"

namespace digitwin {

namespace {

constexpr int ClientWidth = 687;
constexpr int ClientHeight = 399;
constexpr int TimerInterval = 800;  // ms
constexpr int UpDownMin = 1;
constexpr int UpDownMax = 9;
constexpr int UpDownStart = 5;

// A label at its place, at least as wide as its text needs, so that no text
// is cut off when the font differs from the one the layout was made for.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    geometry.setWidth(std::max(geometry.width(), label->sizeHint().width()));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* MakeReadOnlyEdit(QWidget* parent, const char* name, QRect geometry) {
    auto* edit = new UpDownEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setGeometry(geometry);
    return edit;
}

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& text,
                             const QIcon& icon, QRect geometry) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(false);
    button->setGeometry(geometry);
    return button;
}

QPushButton* MakeBitButton(QWidget* parent, const char* name, const QString& text,
                           const QIcon& icon, QRect geometry) {
    auto* button = new QPushButton(icon, text, parent);
    button->setObjectName(QLatin1String(name));
    button->setEnabled(false);
    button->setGeometry(geometry);
    return button;
}

UpDown* MakeUpDown(QWidget* parent, const char* name, QLineEdit* edit, QRect geometry) {
    auto* upDown = new UpDown(UpDownMin, UpDownMax, UpDownStart, parent);
    upDown->setObjectName(QLatin1String(name));
    upDown->setGeometry(geometry);
    upDown->Associate(edit);
    return upDown;
}

// A screen reader announces the edit and its up-down by the label's text,
// and finds the label as the edit's label.
void NameByLabel(QLabel* label, QLineEdit* edit, UpDown* upDown) {
    label->setBuddy(edit);
    edit->setAccessibleName(label->text());
    upDown->SetAccessibleNames(label->text());
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTitle());
    setWindowIcon(BundledGameIcon());
    setFont(ControlFont());
    CreateControls();
    CreateMenu();
    InstallMenuKeys(*this);
    CreateComponents();
    // The client area is fixed; the window takes the menu bar's height on top.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    form_.FormCreate();
}

void MainWindow::CreateControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    QLabel* gridLabel =
        MakeLabel(client, "Label5", QStringLiteral("Матрица игры:"), {8, 8, 88, 16});

    grid_ = new BoardGrid(client);
    grid_->setObjectName(QStringLiteral("StGr1"));
    grid_->setFont(GridFont());
    grid_->setGeometry(8, 30, 665, 265);
    grid_->setAccessibleName(QStringLiteral("Матрица игры"));
    gridLabel->setBuddy(grid_);
    // Read without the colon, which a screen reader would say as a word.
    gridLabel->setAccessibleName(QStringLiteral("Матрица игры"));
    connect(grid_, &BoardGrid::CharacterTyped, this, [this](int row, int column, QChar typed) {
        const char16_t key = typed.unicode();
        form_.StGr1KeyPress(row, column, key < 0x80 ? static_cast<char>(key) : '\0');
    });

    MakeLabel(client, "Label1", QStringLiteral("Ваш ход:"), {8, 312, 53, 16})
        ->setAccessibleName(QStringLiteral("Ваш ход"));
    rowEdit_ = MakeReadOnlyEdit(client, "edtI", {144, 309, 81, 24});
    rowUpDown_ = MakeUpDown(client, "udI", rowEdit_, {225, 309, 16, 24});
    NameByLabel(MakeLabel(client, "Label2", QStringLiteral("Строка"), {82, 312, 41, 16}), rowEdit_,
                rowUpDown_);

    columnEdit_ = MakeReadOnlyEdit(client, "edtJ", {144, 339, 81, 24});
    columnUpDown_ = MakeUpDown(client, "udJ", columnEdit_, {225, 339, 16, 24});
    NameByLabel(MakeLabel(client, "Label3", QStringLiteral("Столбец"), {82, 342, 49, 16}),
                columnEdit_, columnUpDown_);

    valueEdit_ = MakeReadOnlyEdit(client, "edtK", {144, 369, 81, 24});
    valueUpDown_ = MakeUpDown(client, "udK", valueEdit_, {225, 369, 16, 24});
    NameByLabel(MakeLabel(client, "Label4", QStringLiteral("Значение"), {82, 372, 56, 16}),
                valueEdit_, valueUpDown_);

    moveButton_ = MakeBitButton(client, "bbMakeChoice", QStringLiteral("Сделать ход"), OkIcon(),
                                {256, 310, 145, 81});
    // Only drawn as the default button: a QMainWindow has no default button of
    // its own, so keyPressEvent presses it on Enter. The button's own Enter
    // handling is taken over by the same rule (see eventFilter).
    moveButton_->setDefault(true);
    moveButton_->installEventFilter(this);
    connect(moveButton_, &QPushButton::clicked, this, [this] { form_.bbMakeChoiceClick(); });

    // Taking back a move is not offered: the button stays disabled for the whole run.
    QPushButton* cancelButton = MakeBitButton(client, "bbCancel", QStringLiteral("Отменить ход"),
                                              AbortIcon(), {407, 310, 145, 81});

    hintButton_ = MakeSpeedButton(client, "sbHelp", QStringLiteral("Подсказка"),
                                  TwoImageIcon(LightBulbPicture()), {558, 310, 115, 41});
    connect(hintButton_, &QToolButton::clicked, this, [this] { form_.sbHelpClick(); });
    autoMoveButton_ = MakeSpeedButton(client, "sbAuto", QStringLiteral("Автоход"),
                                      TwoImageIcon(ComputerPicture()), {558, 350, 115, 41});
    connect(autoMoveButton_, &QToolButton::clicked, this, [this] { form_.sbAutoClick(); });
    // The two take no focus; a key each presses them from the keyboard.
    GiveButtonKey(*hintButton_, QKeySequence(Qt::Key_F2));
    GiveButtonKey(*autoMoveButton_, QKeySequence(Qt::Key_F3));
    // The last announcement again, with every cell it named only a few of.
    auto* repeat = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(repeat, &QShortcut::activated, this, [this] { form_.RepeatAnnouncement(); });
    announcer_ = new Announcer(client);

    // One stop a value: the edit, whose Up and Down keys step its up-down.
    QWidget* const tabOrder[] = {grid_,      rowEdit_,    columnEdit_,
                                 valueEdit_, moveButton_, cancelButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    grid_->setFocus();
}

void MainWindow::CreateMenu() {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* fileMenu = mainMenu->addMenu(QStringLiteral("&Файл"));
    fileMenu->setObjectName(QStringLiteral("N1"));
    fileMenu->addAction(QStringLiteral("&Загрузить из файла..."), this, [this] { form_.N2Click(); })
        ->setObjectName(QStringLiteral("N2"));
    fileMenu->addSeparator()->setObjectName(QStringLiteral("N3"));
    fileMenu->addAction(QStringLiteral("&Выход"), this, [this] { form_.N4Click(); })
        ->setObjectName(QStringLiteral("N4"));
    QMenu* helpMenu = mainMenu->addMenu(QStringLiteral("&Помощь"));
    helpMenu->setObjectName(QStringLiteral("N5"));
    helpMenu->addAction(QStringLiteral("&Разделители"), this, [this] { form_.N7Click(); })
        ->setObjectName(QStringLiteral("N7"));
    helpMenu->addSeparator()->setObjectName(QStringLiteral("N8"));
    helpMenu->addAction(QStringLiteral("&О программе..."), this, [this] { form_.N6Click(); })
        ->setObjectName(QStringLiteral("N6"));
}

QFileDialog* MainWindow::OpenDialog1(const QString& proposedName) {
    // Made on first use: building a file dialog costs more than the rest of
    // the window, and many runs never open it.
    if (openDialog_ != nullptr) {
        return openDialog_;
    }
    openDialog_ = new QFileDialog(this, QStringLiteral("Открыть файл с матрицей игры"));
    openDialog_->setObjectName(QStringLiteral("OpenDialog1"));
    // Qt's own dialog, since a platform dialog may not honour these settings.
    openDialog_->setOption(QFileDialog::DontUseNativeDialog);
    openDialog_->setOption(QFileDialog::HideNameFilterDetails);
    openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    // Accepts the name of a file that does not exist; the load reports it.
    openDialog_->setFileMode(QFileDialog::AnyFile);
    openDialog_->setNameFilter(QStringLiteral("Текстовые (*.txt)"));
    openDialog_->setDefaultSuffix(QStringLiteral("txt"));
    openDialog_->setSizeGripEnabled(true);
    // The first proposal in a folder where it exists; from then on the dialog
    // stays where the user last was.
    openDialog_->setDirectory(FirstPuzzleFolder(proposedName));
    CloseCompletionWithDialog(*openDialog_);
    return openDialog_;
}

void MainWindow::CreateComponents() {
    separatorTimer_ = new QTimer(this);
    separatorTimer_->setObjectName(QStringLiteral("Timer1"));
    separatorTimer_->setInterval(TimerInterval);
    connect(separatorTimer_, &QTimer::timeout, this, [this] { form_.Timer1Timer(); });
    separatorTimer_->start();
}

bool MainWindow::PressDefaultButton(const QKeyEvent& event) {
    // bbMakeChoice is the window's default button: Enter without Shift, Ctrl
    // or Alt presses it while it is enabled and no other button has the focus.
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!enter) {
        return false;
    }
    const bool plain =
        (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    const auto* focusedButton = qobject_cast<const QAbstractButton*>(focusWidget());
    if (plain && moveButton_->isEnabled() &&
        (focusedButton == nullptr || focusedButton == moveButton_)) {
        moveButton_->click();
    }
    return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!PressDefaultButton(*event)) {
        QMainWindow::keyPressEvent(event);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The focused button would click on any Enter, with or without a
    // modifier, and pass nothing on; one rule for every Enter keeps it to at
    // most one move a press.
    if (watched == moveButton_ && event->type() == QEvent::KeyPress) {
        return PressDefaultButton(*static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The window paints while it handles an update request: the theme's icon
    // is looked up after the first one (measured: some 29 M instructions,
    // where the window takes some 80 M up to its first drawing).
    if (event->type() == QEvent::UpdateRequest && !themeIconAsked_) {
        themeIconAsked_ = true;
        QTimer::singleShot(0, this, [this] { UseThemeGameIcon(*this); });
    }
    return handled;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centred_) {
        return;
    }
    centred_ = true;
    if (const QScreen* desktop = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace digitwin
