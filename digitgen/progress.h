// A progress bar on standard error, drawn only when standard error is a
// console, and at most a few times a second so that drawing costs nothing.
#pragma once

#include <chrono>
#include <string>

namespace digitgen {

class ProgressBar {
  public:
    ProgressBar(std::string what, long long total);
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
