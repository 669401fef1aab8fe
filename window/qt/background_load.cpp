// SPDX-License-Identifier: MIT
#include "background_load.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace digitwin {

namespace {

// How long the window waits without running its loop: every ordinary file
// loads well within it, so for them nothing changes.
constexpr std::chrono::milliseconds QuietWait{50};

// Shared by the window and the worker, which may outlive the window's wait.
struct SharedLoad {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    QEventLoop* waiter = nullptr;  // told to quit when the load ends; cleared by the window
    LoadOutcome outcome;
};

void RunLoad(const std::shared_ptr<SharedLoad>& shared, const std::string& path,
             LoadOutcome outcome) {
    digit::LoadPuzzle(path, outcome.game, outcome.gameActive,
                      [&outcome](digit::FailureKind kind, const std::string& kindName,
                                 const std::string& message) {
                          outcome.reports.push_back({kind, kindName, message});
                      });
    const std::lock_guard lock(shared->mutex);
    shared->outcome = std::move(outcome);
    shared->finished = true;
    shared->ended.notify_all();
    if (shared->waiter != nullptr) {
        // Queued, so the quit runs on the window's thread; the window clears
        // waiter under the lock before the loop goes away, and Qt drops the
        // call if it has not run by then.
        QMetaObject::invokeMethod(shared->waiter, "quit", Qt::QueuedConnection);
    }
}

}  // namespace

std::optional<LoadOutcome> LoadInBackground(const std::string& path, const digit::GameState& game,
                                            QEventLoop& waitLoop) {
    auto shared = std::make_shared<SharedLoad>();
    LoadOutcome start;
    start.game = game;
    // Detached: a read blocked on a pipe must not keep the program from ending
    // when the window closes. The worker holds its own share of the state.
    std::thread(RunLoad, shared, path, std::move(start)).detach();

    std::unique_lock lock(shared->mutex);
    if (!shared->ended.wait_for(lock, QuietWait, [&] { return shared->finished; })) {
        shared->waiter = &waitLoop;
        lock.unlock();
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        waitLoop.exec(QEventLoop::ExcludeUserInputEvents);
        QApplication::restoreOverrideCursor();
        lock.lock();
        shared->waiter = nullptr;
    }
    if (!shared->finished) {
        return std::nullopt;
    }
    return std::move(shared->outcome);
}

}  // namespace digitwin
