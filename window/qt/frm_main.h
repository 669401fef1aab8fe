// SPDX-License-Identifier: MIT
// The main window of the windowed game: the form TfrmMain with its controls,
// menu, timer and handlers, and the state of the one game it plays.
//
// The controls are the form's own. Each carries its form name as its object
// name ("StGr1", "bbMakeChoice", "N2", ...), so tools and tests find them
// with findChild; the members have names that say what they are. The game
// state, the GameActive flag and the file name the dialog remembers belong
// to the form alone.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>

#include "game_state.h"
#include "puzzle_folder.h"
#include "puzzle_reader.h"

class QAction;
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

class BoardGrid;
class UpDown;

class TfrmMain : public QMainWindow {
    Q_OBJECT

  public:
    explicit TfrmMain(QWidget* parent = nullptr);

    // The game as the form holds it; read-only for tools and tests.
    const digit::GameState& Game() const { return game_; }
    std::uint8_t GameActive() const { return gameActive_; }

    // Steps 3..5 of loading: the puzzle at path is loaded, shown and started,
    // or its failures are reported. A read that takes long runs while the
    // window keeps painting and can be closed; closing it abandons the load.
    void LoadChosenFile(const QString& path);
    // Draws the four thick lines between the boxes of the grid.
    void DrawSeparators();

  public slots:
    void N2Click();
    void N4Click();
    void N6Click();
    void N7Click();
    void Timer1Timer();
    void bbMakeChoiceClick();
    void sbAutoClick();
    void sbHelpClick();

  protected:
    // Enter presses the default button (see PressDefaultButton).
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The first showing centres the window on its screen.
    void showEvent(QShowEvent* event) override;
    // Closing during a long load stops waiting for it.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void CreateMenu();
    void CreateComponents();
    void FormCreate();

    QFileDialog* OpenDialog1();  // the file dialog, made when first needed
    void ChooseAndLoadFile();
    void ShowBoard();
    void ShowHints(std::uint8_t& deadEndResult);
    void MakeMove();
    void ReportLoadFailure(digit::FailureKind kind, const std::string& kindName,
                           const std::string& message);
    void SetPlayButtonsEnabled(bool enabled);
    void EndWonGame();
    bool PressDefaultButton(const QKeyEvent& event);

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

    // ---- Components without a place on the screen ----
    QFileDialog* openDialog_ = nullptr;
    QTimer* separatorTimer_ = nullptr;

    digit::GameState game_{};
    std::uint8_t gameActive_ = 0;
    // The name the dialog proposes: first the default, then the last
    // confirmed path.
    QString dialogFileName_ = DefaultPuzzleName();
    // While a long load runs: the loop that waits for it.
    QEventLoop* loadWait_ = nullptr;
    bool centred_ = false;
};

}  // namespace digitwin
