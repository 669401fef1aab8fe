// The form's construction: every control at its place, the menu, the dialog
// and the timer, then FormCreate.
#include "frm_main.h"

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
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app_fonts.h"
#include "board_grid.h"
#include "button_pictures.h"
#include "message_box.h"
#include "up_down.h"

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
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    geometry.setWidth(std::max(geometry.width(), label->sizeHint().width()));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* MakeReadOnlyEdit(QWidget* parent, QRect geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setGeometry(geometry);
    return edit;
}

QToolButton* MakeSpeedButton(QWidget* parent, const QString& text, const QIcon& icon,
                             QRect geometry) {
    auto* button = new QToolButton(parent);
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

QPushButton* MakeBitButton(QWidget* parent, const QString& text, const QIcon& icon,
                           QRect geometry) {
    auto* button = new QPushButton(icon, text, parent);
    button->setEnabled(false);
    button->setGeometry(geometry);
    return button;
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTitle());
    setFont(ControlFont());
    CreateControls();
    CreateMenu();
    CreateComponents();
    // The client area is fixed; the window takes the menu bar's height on top.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
}

void TfrmMain::CreateControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    Label5 = MakeLabel(client, QStringLiteral("Матрица игры:"), {8, 8, 88, 16});

    StGr1 = new BoardGrid(client);
    StGr1->setFont(GridFont());
    StGr1->setGeometry(8, 30, 665, 265);

    Label1 = MakeLabel(client, QStringLiteral("Ваш ход:"), {8, 312, 53, 16});
    Label2 = MakeLabel(client, QStringLiteral("Строка"), {82, 312, 41, 16});
    edtI = MakeReadOnlyEdit(client, {144, 309, 81, 24});
    udI = new UpDown(UpDownMin, UpDownMax, UpDownStart, client);
    udI->setGeometry(225, 309, 16, 24);
    udI->Associate(edtI);

    Label3 = MakeLabel(client, QStringLiteral("Столбец"), {82, 342, 49, 16});
    edtJ = MakeReadOnlyEdit(client, {144, 339, 81, 24});
    udJ = new UpDown(UpDownMin, UpDownMax, UpDownStart, client);
    udJ->setGeometry(225, 339, 16, 24);
    udJ->Associate(edtJ);

    Label4 = MakeLabel(client, QStringLiteral("Значение"), {82, 372, 56, 16});
    edtK = MakeReadOnlyEdit(client, {144, 369, 81, 24});
    udK = new UpDown(UpDownMin, UpDownMax, UpDownStart, client);
    udK->setGeometry(225, 369, 16, 24);
    udK->Associate(edtK);

    bbMakeChoice =
        MakeBitButton(client, QStringLiteral("Сделать ход"), OkIcon(), {256, 310, 145, 81});
    // Only drawn as the default button: a QMainWindow has no default button of
    // its own, so keyPressEvent presses it on Enter.
    bbMakeChoice->setDefault(true);
    connect(bbMakeChoice, &QPushButton::clicked, this, &TfrmMain::bbMakeChoiceClick);

    // Taking back a move is not offered: the button stays disabled for the whole run.
    bbCancel =
        MakeBitButton(client, QStringLiteral("Отменить ход"), AbortIcon(), {407, 310, 145, 81});

    sbHelp = MakeSpeedButton(client, QStringLiteral("Подсказка"), TwoImageIcon(LightBulbPicture()),
                             {558, 310, 115, 41});
    connect(sbHelp, &QToolButton::clicked, this, &TfrmMain::sbHelpClick);
    sbAuto = MakeSpeedButton(client, QStringLiteral("Автоход"), TwoImageIcon(ComputerPicture()),
                             {558, 350, 115, 41});
    connect(sbAuto, &QToolButton::clicked, this, &TfrmMain::sbAutoClick);

    QWidget* const tabOrder[] = {StGr1, edtI, udI, edtJ, udJ, edtK, udK, bbMakeChoice, bbCancel};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    StGr1->setFocus();
}

void TfrmMain::CreateMenu() {
    MainMenu1 = menuBar();
    N1 = MainMenu1->addMenu(QStringLiteral("&Файл"));
    N2 = N1->addAction(QStringLiteral("&Загрузить из файла..."), this, &TfrmMain::N2Click);
    N3 = N1->addSeparator();
    N4 = N1->addAction(QStringLiteral("&Выход"), this, &TfrmMain::N4Click);
    N5 = MainMenu1->addMenu(QStringLiteral("&Помощь"));
    N7 = N5->addAction(QStringLiteral("&Разделители"), this, &TfrmMain::N7Click);
    N8 = N5->addSeparator();
    N6 = N5->addAction(QStringLiteral("&О программе..."), this, &TfrmMain::N6Click);
}

QFileDialog* TfrmMain::OpenDialog1() {
    // Made on first use: building a file dialog costs more than the rest of
    // the window, and many runs never open it.
    if (openDialog1_ != nullptr) {
        return openDialog1_;
    }
    openDialog1_ = new QFileDialog(this, QStringLiteral("Открыть файл с матрицей игры"));
    // Qt's own dialog, since a platform dialog may not honour these settings.
    openDialog1_->setOption(QFileDialog::DontUseNativeDialog);
    openDialog1_->setOption(QFileDialog::HideNameFilterDetails);
    openDialog1_->setAcceptMode(QFileDialog::AcceptOpen);
    // Accepts the name of a file that does not exist; the load reports it.
    openDialog1_->setFileMode(QFileDialog::AnyFile);
    openDialog1_->setNameFilter(QStringLiteral("Текстовые (*.txt)"));
    openDialog1_->setDefaultSuffix(QStringLiteral("txt"));
    openDialog1_->setSizeGripEnabled(true);
    return openDialog1_;
}

void TfrmMain::CreateComponents() {
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerInterval);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    Timer1->start();
}

void TfrmMain::FormCreate() {
    for (int n = 1; n <= 9; ++n) {
        StGr1->SetCellText(n, 0, QString::number(n));
        StGr1->SetCellText(0, n, QString::number(n));
    }
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    // bbMakeChoice is the window's default button: Enter without Shift, Ctrl
    // or Alt presses it while it is enabled and no other button has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain =
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    const auto* focusedButton = qobject_cast<const QAbstractButton*>(focusWidget());
    if (enter && plain && bbMakeChoice->isEnabled() &&
        (focusedButton == nullptr || focusedButton == bbMakeChoice)) {
        bbMakeChoice->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TfrmMain::showEvent(QShowEvent* event) {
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
