// SPDX-License-Identifier: MIT
// What the form TfrmMain asks of the window that shows it. The form owns
// every rule and every order of the window; a view only draws its controls,
// answers these calls and forwards the user's actions to the form's
// handlers. Each toolkit has a view of its own.
//
// Texts are UTF-8; a view converts them to its toolkit's strings. Every call
// comes on the window's own thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "busy_signal.h"

namespace digitwin {

// The three up-down controls: row, column and value of a move.
enum class UpDownId { udI, udJ, udK };
// The three play buttons, which are switched together in this order.
enum class PlayButton { bbMakeChoice, sbHelp, sbAuto };
// How a screen reader is to treat an announcement. Polite: after what it is
// saying now. Assertive: the outcome of a game, which interrupts what is
// being read where the platform lets an application ask for that, and is
// said before anything queued after it. FollowUp: after the announcement
// made just before it, which it neither interrupts nor takes the place of.
enum class Urgency { Polite, Assertive, FollowUp };
// A board cell of the grid: row and column, 1..9 each.
struct BoardPlace {
    int row = 0;
    int column = 0;
};

class FrmView {
  public:
    virtual ~FrmView() = default;

    // The grid StGr1: the text of cell (column, row), 0..9 each; row 0 and
    // column 0 are the headers. spokenName is what a screen reader says for
    // the cell (see spoken.h).
    virtual void SetCellText(int column, int row, std::string_view text,
                             std::string_view spokenName) = 0;
    // Draws the four thick lines between the boxes of the grid, now.
    virtual void DrawSeparators() = 0;

    // The position of an up-down control, 1..9.
    [[nodiscard]] virtual int UpDownPosition(UpDownId which) const = 0;
    // Moves an up-down control to position, 1..9, and shows it in its edit.
    virtual void SetUpDownPosition(UpDownId which, int position) = 0;
    virtual void SetPlayButtonEnabled(PlayButton which, bool enabled) = 0;

    // A modal message box titled "Судоку" with text ("\r\n" breaks lines)
    // and one OK button; returns once the user has closed it.
    virtual void ShowMessage(std::string_view text) = 0;
    // The file dialog OpenDialog1, proposing proposedName: the path chosen,
    // as the core opens it, or nothing when the dialog was cancelled.
    [[nodiscard]] virtual std::optional<std::string> RunOpenDialog(
        std::string_view proposedName) = 0;

    // Closes the window, which ends the program.
    virtual void CloseWindow() = 0;

    // Says text to a screen reader, whatever has the focus; nothing is shown.
    // Returns at once.
    virtual void Announce(std::string_view text, Urgency urgency) = 0;
    // The grid's current cell while the grid has the keyboard focus; nothing
    // while another control or no window of the program has it.
    [[nodiscard]] virtual std::optional<BoardPlace> FocusedBoardCell() const = 0;
    // Puts the focus on the grid and has a screen reader say its current
    // cell, also when the grid had the focus already.
    virtual void FocusGrid() = 0;

    // Called while a load that takes long runs on another thread: keeps the
    // window painting with a busy cursor and holds back the user's input
    // (never the window system's request to close the window) until done
    // fires or the window is closed. Returns false when the window was
    // closed; the form then abandons the load and touches the view no more.
    [[nodiscard]] virtual bool WaitWhileBusy(BusySignal& done) = 0;
};

}  // namespace digitwin
