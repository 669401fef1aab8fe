// The main window of the windowed game: the form TfrmMain with its controls,
// menu, timer and handlers, and the state of the one game it plays.
//
// The controls keep their form names and are public, as the fields of a
// designed form are, so that the program's own tools and tests can reach
// them. The game state, the GameActive flag and the file name the dialog
// remembers belong to the form alone.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>

#include "game_state.h"
#include "puzzle_reader.h"

class QAction;
class QFileDialog;
class QKeyEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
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
    // or its failures are reported. N2Click runs it after the dialog.
    void LoadChosenFile(const QString& path);

    // ---- Controls, in tab order ----
    QLabel* Label5 = nullptr;
    BoardGrid* StGr1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edtI = nullptr;
    UpDown* udI = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edtJ = nullptr;
    UpDown* udJ = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edtK = nullptr;
    UpDown* udK = nullptr;
    QPushButton* bbMakeChoice = nullptr;
    QPushButton* bbCancel = nullptr;
    QToolButton* sbHelp = nullptr;
    QToolButton* sbAuto = nullptr;

    // ---- Components without a place on the screen ----
    QFileDialog* OpenDialog1();  // the file dialog, made when first needed
    QMenuBar* MainMenu1 = nullptr;
    QTimer* Timer1 = nullptr;

    // ---- Menu ----
    QMenu* N1 = nullptr;    // &Файл
    QAction* N2 = nullptr;  // &Загрузить из файла...
    QAction* N3 = nullptr;  // separator
    QAction* N4 = nullptr;  // &Выход
    QMenu* N5 = nullptr;    // &Помощь
    QAction* N7 = nullptr;  // &Разделители
    QAction* N8 = nullptr;  // separator
    QAction* N6 = nullptr;  // &О программе...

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
    // Enter presses the default button bbMakeChoice (see DefaultButtonKey).
    void keyPressEvent(QKeyEvent* event) override;
    // The first showing centres the window on its screen.
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void CreateMenu();
    void CreateComponents();
    void FormCreate();

    void ShowBoard();
    void ShowHints(std::uint8_t& deadEndResult);
    void MakeMove();
    void ReportLoadFailure(digit::FailureKind kind, const std::string& kindName,
                           const std::string& message);
    void SetPlayButtonsEnabled(bool enabled);
    void EndWonGame();

    QFileDialog* openDialog1_ = nullptr;
    digit::GameState game_{};
    std::uint8_t gameActive_ = 0;
    // The name OpenDialog1 proposes: first the default, then the last
    // confirmed path.
    QString dialogFileName_ = QStringLiteral("cydokyp1.txt");
    bool centred_ = false;
};

}  // namespace digitwin
