// SPDX-License-Identifier: MIT
#include "recording_view.h"

#include <chrono>
#include <cstddef>

namespace digitwin::test {

namespace {

// Keeps what the form shows and asks for in memory, so that a test can compare it afterwards.
// Calls that change the window go through Record, which first closes the current run of cell
// writes, so the log keeps the order of writes and other calls. Announcements and focus requests
// bypass Record and leave a run unbroken. Answers to the form come from the public fields a test
// fills beforehand.
const char* ButtonName(PlayButton which) {
    switch (which) {
        case PlayButton::bbMakeChoice:
            return "bbMakeChoice";
        case PlayButton::sbHelp:
            return "sbHelp";
        case PlayButton::sbAuto:
            return "sbAuto";
    }
    return "?";
}

}  // namespace

std::vector<std::string> RecordingView::BoardTexts() const {
    std::vector<std::string> texts;
    // Places count from 1, so row 0 and column 0 of the 10 by 10 array are left out. Row 2, column
    // 1 lands at index 9.
    for (std::size_t row = 1; row <= 9; ++row) {
        for (std::size_t column = 1; column <= 9; ++column) {
            texts.push_back(cells[row][column]);
        }
    }
    return texts;
}

bool RecordingView::Enabled(PlayButton which) const {
    return enabled_[static_cast<std::size_t>(which)];
}

std::vector<std::string> RecordingView::Log() const {
    std::vector<std::string> log = log_;
    // Adds the open run to the copy only, so reading the log neither ends the run nor changes the
    // next reading.
    if (cellRun_ > 0) {
        log.push_back("cells " + std::to_string(cellRun_));
    }
    return log;
}

void RecordingView::ClearLog() {
    log_.clear();
    // Without this, writes made before the clearing would be counted in the next "cells N".
    cellRun_ = 0;
}

void RecordingView::Record(std::string entry) {
    if (cellRun_ > 0) {
        log_.push_back("cells " + std::to_string(cellRun_));
        cellRun_ = 0;
    }
    // An empty entry just closes the run.
    if (!entry.empty()) {
        log_.push_back(std::move(entry));
    }
}

void RecordingView::SetCellText(int column, int row, std::string_view text,
                                std::string_view spokenName) {
    // A place above 9 or below 0 makes at() throw; a negative one turns into a huge index.
    cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = text;
    spokenNames.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = spokenName;
    ++cellRun_;
}

void RecordingView::Announce(std::string_view text, Urgency urgency) {
    announcements.emplace_back(text);
    urgencies.push_back(urgency);
}

std::optional<BoardPlace> RecordingView::FocusedBoardCell() const {
    return focusedCell;
}

void RecordingView::FocusGrid() {
    ++gridFocused;
}

void RecordingView::DrawSeparators() {
    Record("separators");
}

int RecordingView::UpDownPosition(UpDownId which) const {
    return positions[static_cast<std::size_t>(which)];
}

void RecordingView::SetUpDownPosition(UpDownId which, int position) {
    // Indexed by the value of UpDownId, so the order must match the enum's.
    static constexpr std::array<const char*, 3> Names{"udI", "udJ", "udK"};
    Record(std::string(Names.at(static_cast<std::size_t>(which))) + " " + std::to_string(position));
    positions.at(static_cast<std::size_t>(which)) = position;
}

void RecordingView::SetPlayButtonEnabled(PlayButton which, bool enabled) {
    Record((enabled ? "enable " : "disable ") + std::string(ButtonName(which)));
    enabled_[static_cast<std::size_t>(which)] = enabled;
}

void RecordingView::ShowMessage(std::string_view text) {
    // Logged before the handler runs, so whatever the handler causes follows the message in the
    // log.
    Record("message: " + std::string(text));
    if (onMessage) {
        onMessage(text);
    }
}

std::optional<std::string> RecordingView::RunOpenDialog(std::string_view proposedName) {
    Record("dialog: " + std::string(proposedName));
    if (dialogAnswers.empty()) {
        return std::nullopt;
    }
    // Copied out first, as pop_front destroys the element that front() refers to.
    std::optional<std::string> answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

void RecordingView::CloseWindow() {
    Record("close");
}

bool RecordingView::WaitWhileBusy(BusySignal& done) {
    if (onBusy) {
        Record("busy");
        return onBusy(done);
    }
    // Ends the run without logging "busy", so writes before and after the wait stay two entries.
    Record("");
    return done.WaitFor(std::chrono::minutes(1));
}

std::vector<std::string> ShownBoard(std::string_view cells81) {
    std::vector<std::string> texts;
    for (const char cell : cells81) {
        // A '0' becomes one space, unlike the empty string of a cell never written.
        texts.emplace_back(cell == '0' ? " " : std::string(1, cell));
    }
    return texts;
}

}  // namespace digitwin::test
