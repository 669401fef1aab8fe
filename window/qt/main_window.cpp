// SPDX-License-Identifier: MIT
// The window's construction from the form's description: every control at
// its place, the menu, the dialog and the timer, then the form's FormCreate;
// Enter carried to the default button as the form decides, and the first
// placing of the window.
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
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "announcer.h"
#include "app_fonts.h"
#include "board_grid.h"
#include "button_pictures.h"
#include "completion_closer.h"
#include "key_rules.h"
#include "keyboard_access.h"
#include "message_box.h"
#include "puzzle_folder.h"
#include "up_down.h"
#include "window_icon.h"
#include "window_layout.h"

namespace digitwin {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect Geometry(const layout::Place& place) {
    return {place.left, place.top, place.width, place.height};
}

QIcon PictureOf(layout::ButtonPicture picture) {
    switch (picture) {
        case layout::ButtonPicture::CheckMark:
            return OkIcon();
        case layout::ButtonPicture::Cross:
            return AbortIcon();
        case layout::ButtonPicture::LightBulb:
            return TwoImageIcon(LightBulbPicture());
        case layout::ButtonPicture::Computer:
            return TwoImageIcon(ComputerPicture());
        case layout::ButtonPicture::None:
            break;
    }
    return {};
}

// A label at its place, at least as wide as its text needs, so that no text
// is cut off when the font differs from the one the layout was made for.
QLabel* MakeLabel(QWidget* parent, const layout::ControlRow& row) {
    auto* label = new QLabel(Text(row.text), parent);
    QRect geometry = Geometry(row.place);
    geometry.setWidth(std::max(geometry.width(), label->sizeHint().width()));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* MakeReadOnlyEdit(QWidget* parent, const layout::ControlRow& row) {
    auto* edit = new UpDownEdit(parent);
    edit->setReadOnly(true);
    edit->setGeometry(Geometry(row.place));
    return edit;
}

QToolButton* MakeSpeedButton(QWidget* parent, const layout::ControlRow& row) {
    auto* button = new QToolButton(parent);
    button->setText(Text(row.text));
    button->setIcon(PictureOf(row.picture));
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(false);
    button->setGeometry(Geometry(row.place));
    // A key presses it from the keyboard.
    GiveButtonKey(*button, QKeySequence(Text(row.key)));
    return button;
}

QPushButton* MakeBitButton(QWidget* parent, const layout::ControlRow& row) {
    auto* button = new QPushButton(PictureOf(row.picture), Text(row.text), parent);
    button->setEnabled(false);
    button->setGeometry(Geometry(row.place));
    return button;
}

UpDown* MakeUpDown(QWidget* parent, const layout::ControlRow& row, QLineEdit* edit) {
    const layout::UpDownRange& range = layout::UpDownValues;
    auto* upDown = new UpDown(range.minimum, range.maximum, range.start, parent);
    upDown->setGeometry(Geometry(row.place));
    upDown->Associate(edit);
    return upDown;
}

// The handler of a menu item of the form.
using FormHandler = void (TfrmMain::*)();
FormHandler MenuHandler(std::string_view name) {
    constexpr std::pair<std::string_view, FormHandler> Handlers[] = {
        {"N2", &TfrmMain::N2Click},
        {"N4", &TfrmMain::N4Click},
        {"N6", &TfrmMain::N6Click},
        {"N7", &TfrmMain::N7Click},
    };
    for (const auto& [item, handler] : Handlers) {
        if (item == name) {
            return handler;
        }
    }
    return nullptr;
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

QWidget* MainWindow::MakeControl(QWidget* client, const layout::ControlRow& row,
                                 std::span<QWidget* const> made) {
    switch (row.kind) {
        case layout::ControlKind::Label:
            return MakeLabel(client, row);
        case layout::ControlKind::Grid:
            grid_ = new BoardGrid(client);
            grid_->setFont(GridFont());
            grid_->setGeometry(Geometry(row.place));
            return grid_;
        case layout::ControlKind::ValueEdit:
            return MakeReadOnlyEdit(client, row);
        case layout::ControlKind::UpDown:
            return MakeUpDown(client, row,
                              qobject_cast<QLineEdit*>(made[layout::IndexOf(row.partner)]));
        case layout::ControlKind::Button:
            return MakeBitButton(client, row);
        case layout::ControlKind::SpeedButton:
            return MakeSpeedButton(client, row);
    }
    return nullptr;
}

void MainWindow::CreateControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(layout::ClientSize.width, layout::ClientSize.height);
    setCentralWidget(client);

    // Each control from its row, in the rows' order; a label names the
    // control after it, so the names are given once all are made.
    std::array<QWidget*, layout::ControlCount> made{};
    for (std::size_t i = 0; i < layout::ControlCount; ++i) {
        const layout::ControlRow& row = layout::Controls[i];
        made[i] = MakeControl(client, row, made);
        made[i]->setObjectName(Text(row.name));
    }
    for (std::size_t i = 0; i < layout::ControlCount; ++i) {
        const layout::ControlRow& row = layout::Controls[i];
        // A screen reader announces a control by its label's text, and
        // finds the label as the control's label; a colon would be read
        // as a word.
        if (auto* label = qobject_cast<QLabel*>(made[i]);
            label != nullptr && !row.partner.empty()) {
            label->setBuddy(made[layout::IndexOf(row.partner)]);
        }
        if (auto* upDown = qobject_cast<UpDown*>(made[i])) {
            upDown->SetAccessibleNames(Text(row.spokenName));
        } else if (!row.spokenName.empty()) {
            made[i]->setAccessibleName(Text(row.spokenName));
        }
    }
    const auto control = [&made](std::string_view name) { return made.at(layout::IndexOf(name)); };

    connect(grid_, &BoardGrid::CharacterTyped, this, [this](int row, int column, QChar typed) {
        Key key;
        key.code = KeyCode::Character;
        key.character = typed.unicode();
        const KeyDecision decision = DecideKey(key, FocusAt::Grid);
        if (decision.command == KeyCommand::TypeOnGrid) {
            form_.StGr1KeyPress(row, column, decision.typed);
        }
    });
    rowEdit_ = qobject_cast<QLineEdit*>(control("edtI"));
    rowUpDown_ = qobject_cast<UpDown*>(control("udI"));
    columnEdit_ = qobject_cast<QLineEdit*>(control("edtJ"));
    columnUpDown_ = qobject_cast<UpDown*>(control("udJ"));
    valueEdit_ = qobject_cast<QLineEdit*>(control("edtK"));
    valueUpDown_ = qobject_cast<UpDown*>(control("udK"));

    moveButton_ = qobject_cast<QPushButton*>(control("bbMakeChoice"));
    // Only drawn as the default button: a QMainWindow has no default button of
    // its own, so keyPressEvent presses it on Enter. The button's own Enter
    // handling is taken over by the same rule (see eventFilter).
    moveButton_->setDefault(true);
    moveButton_->installEventFilter(this);
    connect(moveButton_, &QPushButton::clicked, this, [this] { form_.bbMakeChoiceClick(); });

    hintButton_ = qobject_cast<QToolButton*>(control("sbHelp"));
    connect(hintButton_, &QToolButton::clicked, this, [this] { form_.sbHelpClick(); });
    autoMoveButton_ = qobject_cast<QToolButton*>(control("sbAuto"));
    connect(autoMoveButton_, &QToolButton::clicked, this, [this] { form_.sbAutoClick(); });
    // The last announcement again, with every cell it named only a few of.
    // A held key does it once (the form's rule, see key_rules.h).
    auto* repeat = new QShortcut(QKeySequence(Qt::Key_F5), this);
    repeat->setAutoRepeat(false);
    connect(repeat, &QShortcut::activated, this, [this] {
        Key key;
        key.code = KeyCode::F5;
        if (DecideKey(key, FocusAt::Elsewhere).command == KeyCommand::RepeatAnnouncement) {
            form_.RepeatAnnouncement();
        }
    });
    announcer_ = new Announcer(client);
    followUp_ = new Announcer(client);

    // One stop a value: the edit, whose Up and Down keys step its up-down.
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (std::size_t i = 0; i < layout::ControlCount; ++i) {
        if (layout::Controls[i].tabStop != 0) {
            tabStops.emplace_back(layout::Controls[i].tabStop, made[i]);
        }
    }
    std::sort(tabStops.begin(), tabStops.end());
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }
    grid_->setFocus();
}

void MainWindow::CreateMenu() {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName(Text(layout::MenuBarName));
    QMenu* menu = nullptr;
    for (const layout::MenuRow& row : layout::Menu) {
        switch (row.kind) {
            case layout::MenuKind::Menu:
                menu = mainMenu->addMenu(Text(row.text));
                menu->setObjectName(Text(row.name));
                break;
            case layout::MenuKind::Item: {
                const FormHandler handler = MenuHandler(row.name);
                menu->addAction(Text(row.text), this, [this, handler] { (form_.*handler)(); })
                    ->setObjectName(Text(row.name));
                break;
            }
            case layout::MenuKind::Separator:
                menu->addSeparator()->setObjectName(Text(row.name));
                break;
        }
    }
}

QFileDialog* MainWindow::OpenDialog1(const QString& proposedName) {
    // Made on first use: building a file dialog costs more than the rest of
    // the window, and many runs never open it.
    if (openDialog_ != nullptr) {
        return openDialog_;
    }
    const layout::FileDialog& described = layout::OpenDialog;
    openDialog_ = new QFileDialog(this, Text(described.title));
    openDialog_->setObjectName(Text(described.name));
    // Qt's own dialog, since a platform dialog may not honour these settings.
    openDialog_->setOption(QFileDialog::DontUseNativeDialog);
    openDialog_->setOption(QFileDialog::HideNameFilterDetails);
    openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    // Accepts the name of a file that does not exist; the load reports it.
    openDialog_->setFileMode(QFileDialog::AnyFile);
    openDialog_->setNameFilter(
        QStringLiteral("%1 (%2)").arg(Text(described.filterName), Text(described.filterPattern)));
    openDialog_->setDefaultSuffix(Text(described.defaultSuffix));
    openDialog_->setSizeGripEnabled(true);
    // The first proposal in a folder where it exists; from then on the dialog
    // stays where the user last was.
    openDialog_->setDirectory(FirstPuzzleFolder(proposedName));
    CloseCompletionWithDialog(*openDialog_);
    return openDialog_;
}

void MainWindow::CreateComponents() {
    separatorTimer_ = new QTimer(this);
    separatorTimer_->setObjectName(Text(layout::TimerName));
    separatorTimer_->setInterval(layout::TimerIntervalMs);
    connect(separatorTimer_, &QTimer::timeout, this, [this] { form_.Timer1Timer(); });
    separatorTimer_->start();
}

bool MainWindow::PressDefaultButton(const QKeyEvent& event) {
    // bbMakeChoice is the window's default button: the form decides what
    // an Enter does where the focus is.
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) {
        return false;
    }
    Key key;
    key.code = KeyCode::Enter;
    key.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    key.control = event.modifiers().testFlag(Qt::ControlModifier);
    key.alt = event.modifiers().testFlag(Qt::AltModifier);
    key.repeated = event.isAutoRepeat();
    const QWidget* focus = focusWidget();
    FocusAt focusAt = FocusAt::Elsewhere;
    if (focus == moveButton_) {
        focusAt = FocusAt::DefaultButton;
    } else if (qobject_cast<const QAbstractButton*>(focus) != nullptr) {
        focusAt = FocusAt::OtherButton;
    } else if (focus == grid_) {
        focusAt = FocusAt::Grid;
    }
    switch (DecideKey(key, focusAt).command) {
        case KeyCommand::PressDefaultButton:
            if (moveButton_->isEnabled()) {
                moveButton_->click();
            }
            return true;
        case KeyCommand::None:
            return false;
        default:
            return true;
    }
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
