// SPDX-License-Identifier: MIT
#include "progress.h"

#include <string>
#include <utility>

#include "system_io.h"

namespace digitgen {

namespace {

// Redraws one console line in place: each drawing starts with a carriage return and ends without a
// line feed, and the destructor blanks the line. lastDraw_ limits the rate and also tells whether
// anything was drawn, its zero value meaning not yet.
constexpr int BarWidth = 30;
constexpr auto DrawInterval = std::chrono::milliseconds(100);

}  // namespace

ProgressBar::ProgressBar(std::string what, long long total, bool wanted)
    : what_(std::move(what)),
      total_(total),
      shown_(wanted && digit::sys::StandardErrorIsConsole()) {}

ProgressBar::~ProgressBar() {
    if (shown_ && lastDraw_ != std::chrono::steady_clock::time_point{}) {
        // The extra 30 columns cover four for brackets and blanks and 26 for the counts.
        const std::string blank = '\r' + std::string(what_.size() + BarWidth + 30, ' ') + '\r';
        // A bar that cannot be drawn or wiped is no failure of the command.
        static_cast<void>(digit::sys::WriteStandardError(blank.data(), blank.size()));
    }
}

void ProgressBar::Update(long long done) {
    if (!shown_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // The first call and one that reaches the total skip the wait, so the bar can end full.
    if (lastDraw_ != std::chrono::steady_clock::time_point{} && now - lastDraw_ < DrawInterval &&
        done < total_) {
        return;
    }
    lastDraw_ = now;
    Draw(done);
}

void ProgressBar::Draw(long long done) {
    // 45 of 60 fills 22 of the 30 places; a total of 0 counts as full.
    const long long filled = total_ > 0 ? done * BarWidth / total_ : BarWidth;
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(BarWidth, '.');
    const std::string line =
        "\r" + what_ + " [" + bar + "] " + std::to_string(done) + "/" + std::to_string(total_);
    static_cast<void>(digit::sys::WriteStandardError(line.data(), line.size()));
}

}  // namespace digitgen
