// SPDX-License-Identifier: MIT
// The wake-up between a worker thread and the window's own thread: the worker
// fires the signal when its work has ended, and the view that waits for it
// meanwhile is woken through a waker of its own toolkit (a queued quit of an
// event loop, a posted window message).
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace digitwin {

class BusySignal {
  public:
    // From any thread: marks the signal fired and runs the installed waker,
    // if any, on the calling thread. Later calls do nothing.
    void Fire();
    bool Fired() const;
    // Blocks for at most timeout; tells whether the signal has fired.
    [[nodiscard]] bool WaitFor(std::chrono::milliseconds timeout) const;

    // While a view waits, the waker it installs is run by Fire; when the
    // signal has fired already, it is run at once. A waker runs on the
    // worker's thread, so it must only queue a wake-up for the window's own
    // thread. Once RemoveWaker has returned, the waker never runs again, so
    // what it wakes may go away.
    void InstallWaker(std::function<void()> waker);
    void RemoveWaker();

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable firedChanged_;
    bool fired_ = false;
    std::function<void()> waker_;
};

// A waker installed for the life of a scope, e.g. the wait of a view.
class ScopedWaker {
  public:
    ScopedWaker(BusySignal& signal, std::function<void()> waker) : signal_(signal) {
        signal_.InstallWaker(std::move(waker));
    }
    ~ScopedWaker() { signal_.RemoveWaker(); }
    ScopedWaker(const ScopedWaker&) = delete;
    ScopedWaker& operator=(const ScopedWaker&) = delete;
    ScopedWaker(ScopedWaker&&) = delete;
    ScopedWaker& operator=(ScopedWaker&&) = delete;

  private:
    BusySignal& signal_;
};

}  // namespace digitwin
