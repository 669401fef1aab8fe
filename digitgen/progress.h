// SPDX-License-Identifier: MIT
// A progress bar on standard error, drawn only when standard error is a
// console (and the caller wants it), at most a few times a second so that
// drawing costs nothing.
#pragma once

#include <chrono>
#include <string>

namespace digitgen {

class ProgressBar {
  public:
    // wanted: false where the bar would mix with the results, as when they
    // go to the same console on standard output.
    ProgressBar(std::string what, long long total, bool wanted);
    ~ProgressBar();  // clears the bar
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Update(long long done);

  private:
    void Draw(long long done);

    std::string what_;
    long long total_;
    bool shown_;
    std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace digitgen
