// SPDX-License-Identifier: MIT
// The main window frmMain on Qt 6 Widgets: the view of the form TfrmMain.
// It builds the controls, the menu, the dialog and the timer from the form's
// description (window_layout.h), forwards their events to the form's
// handlers and answers the form (see frm_view.h); the rules of the window,
// its keys' too (key_rules.h), are the form's.
//
// The controls carry their form names as object names ("StGr1",
// "bbMakeChoice", "N2", ...), so tools and tests find them with findChild;
// the members have names that say what they are.
#pragma once

#include <QMainWindow>
#include <optional>
#include <span>

#include "frm_main.h"
#include "frm_view.h"
#include "window_layout.h"

class QCloseEvent;
class QEventLoop;
class QFileDialog;
class QKeyEvent;
class QShowEvent;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace digitwin {

class Announcer;
class BoardGrid;
class UpDown;

class MainWindow : public QMainWindow, public FrmView {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);

    TfrmMain& Form() { return form_; }
    const TfrmMain& Form() const { return form_; }

    // ---- What the form asks of its view ----
    void SetCellText(int column, int row, std::string_view text,
                     std::string_view spokenName) override;
    void DrawSeparators() override;
    [[nodiscard]] int UpDownPosition(UpDownId which) const override;
    void SetUpDownPosition(UpDownId which, int position) override;
    void SetPlayButtonEnabled(PlayButton which, bool enabled) override;
    void ShowMessage(std::string_view text) override;
    std::optional<std::string> RunOpenDialog(std::string_view proposedName) override;
    void CloseWindow() override;
    bool WaitWhileBusy(BusySignal& done) override;
    void Announce(std::string_view text, Urgency urgency) override;
    [[nodiscard]] std::optional<BoardPlace> FocusedBoardCell() const override;
    void FocusGrid() override;

  protected:
    // Enter presses the default button (see PressDefaultButton).
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // After the first drawing, the icon theme's icon (see window_icon.h).
    bool event(QEvent* event) override;
    // The first showing centres the window on its screen.
    void showEvent(QShowEvent* event) override;
    // Closing during a long load stops waiting for it.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    // The control of row, made in the client area; made holds those of the
    // rows before it.
    QWidget* MakeControl(QWidget* client, const layout::ControlRow& row,
                         std::span<QWidget* const> made);
    void CreateMenu();
    void CreateComponents();

    QFileDialog* OpenDialog1(const QString& proposedName);  // made when first needed
    bool PressDefaultButton(const QKeyEvent& event);
    UpDown* UpDownOf(UpDownId which) const;

    TfrmMain form_{*this};

    // ---- Controls ----
    BoardGrid* grid_ = nullptr;
    QLineEdit* rowEdit_ = nullptr;
    UpDown* rowUpDown_ = nullptr;
    QLineEdit* columnEdit_ = nullptr;
    UpDown* columnUpDown_ = nullptr;
    QLineEdit* valueEdit_ = nullptr;
    UpDown* valueUpDown_ = nullptr;
    QPushButton* moveButton_ = nullptr;
    QToolButton* hintButton_ = nullptr;
    QToolButton* autoMoveButton_ = nullptr;
    Announcer* announcer_ = nullptr;  // says each command's result to a screen reader
    // Says what follows a command's result, after it: a second notification,
    // since a screen reader reads a notification's text only once it comes
    // to it, and one text set over another would take its place unsaid.
    Announcer* followUp_ = nullptr;

    // ---- Components without a place on the screen ----
    QFileDialog* openDialog_ = nullptr;
    QTimer* separatorTimer_ = nullptr;

    // While a long load runs: the loop that waits for it, and whether the
    // window was closed meanwhile.
    QEventLoop* loadWait_ = nullptr;
    bool closedDuringWait_ = false;
    bool centred_ = false;
    bool themeIconAsked_ = false;
};

}  // namespace digitwin
