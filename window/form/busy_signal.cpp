// SPDX-License-Identifier: MIT
#include "busy_signal.h"

#include <utility>

namespace digitwin {

void BusySignal::Fire() {
    // The waker runs under the lock, so RemoveWaker cannot return while it runs.
    const std::lock_guard lock(mutex_);
    if (fired_) {
        return;
    }
    fired_ = true;
    firedChanged_.notify_all();
    if (waker_) {
        waker_();
    }
}

bool BusySignal::Fired() const {
    const std::lock_guard lock(mutex_);
    return fired_;
}

bool BusySignal::WaitFor(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The predicate is tested before waiting and after each wake-up, so an earlier firing returns
    // at once and a spurious wake-up does not end the wait.
    return firedChanged_.wait_for(lock, timeout, [this] { return fired_; });
}

void BusySignal::InstallWaker(std::function<void()> waker) {
    const std::lock_guard lock(mutex_);
    waker_ = std::move(waker);
    // Fire does nothing a second time, so a waker installed after the firing must be run here or
    // its view would never wake.
    if (fired_ && waker_) {
        waker_();
    }
}

void BusySignal::RemoveWaker() {
    const std::lock_guard lock(mutex_);
    waker_ = nullptr;
}

}  // namespace digitwin
