// SPDX-License-Identifier: MIT
#include "background_load.h"

#include <chrono>
#include <memory>
#include <utility>

#include "detached_thread.h"

namespace digitwin {

namespace {

// How long the form waits without letting the view run: every ordinary file
// loads well within it, so for them the window does not even flicker busy.
constexpr std::chrono::milliseconds QuietWait{50};

// Shared by the form and the worker, which may outlive the form's wait.
struct SharedLoad {
    BusySignal ended;
    LoadOutcome outcome;  // written by the worker before ended fires
};

void RunLoad(const std::shared_ptr<SharedLoad>& shared, const std::string& path,
             const digit::FileAccess& files, LoadOutcome outcome) {
    digit::LoadPuzzle(
        path, outcome.game, outcome.gameActive,
        [&outcome](digit::FailureKind kind, const std::string& kindName,
                   const std::string& message) {
            outcome.reports.push_back({kind, kindName, message});
        },
        files);
    shared->outcome = std::move(outcome);
    // Fire takes the signal's lock, and so does every look at whether it
    // fired: the form reads the outcome only after it has seen the firing.
    shared->ended.Fire();
}

}  // namespace

std::optional<LoadOutcome> LoadInBackground(const std::string& path, const digit::FileAccess& files,
                                            const digit::GameState& game,
                                            const BusyWait& waitWhileBusy) {
    auto shared = std::make_shared<SharedLoad>();
    LoadOutcome start;
    start.game = game;
    // Detached: a read blocked on a pipe must not keep the program from ending
    // when the window closes. The worker holds its own share of the state.
    StartDetached([shared, path, files, start = std::move(start)]() mutable {
        RunLoad(shared, path, files, std::move(start));
    });

    if (!shared->ended.WaitFor(QuietWait)) {
        do {
            if (!waitWhileBusy(shared->ended)) {
                return std::nullopt;
            }
        } while (!shared->ended.Fired());
    }
    return std::move(shared->outcome);
}

}  // namespace digitwin
