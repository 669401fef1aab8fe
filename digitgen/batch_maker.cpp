// SPDX-License-Identifier: MIT
#include "batch_maker.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace digitgen {

BatchOutcome MakeBatch(
    const MakeRequest& request, std::uint64_t count, unsigned threads,
    const std::function<bool(std::uint64_t index, const digit::Board& board)>& take) {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::uint64_t, std::optional<digit::Board>> ready;  // made, not yet handed over
    std::uint64_t next = 0;                                      // the next index to make
    std::uint64_t handed = 0;                                    // handed over so far
    std::atomic<bool> cancel{false};
    // Workers run at most this far ahead of the puzzles handed over, so
    // that a slow reader does not make the batch hold many in memory.
    const std::uint64_t ahead = 4 * std::max(threads, 1U);

    auto work = [&] {
        for (;;) {
            std::uint64_t index = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock,
                             [&] { return cancel || next >= count || next < handed + ahead; });
                if (cancel || next >= count) {
                    return;
                }
                index = next++;
            }
            std::optional<digit::Board> board = MakePuzzle(request, index, &cancel);
            {
                const std::lock_guard lock(mutex);
                ready.emplace(index, board);
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    const unsigned started =
        static_cast<unsigned>(std::min<std::uint64_t>(std::max(threads, 1U), count));
    workers.reserve(started);
    for (unsigned k = 0; k < started; ++k) {
        workers.emplace_back(work);
    }

    BatchOutcome outcome;
    while (outcome.made < count) {
        std::optional<digit::Board> board;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return ready.contains(outcome.made); });
            board = ready[outcome.made];
            ready.erase(outcome.made);
        }
        if (!board) {
            outcome.failed = true;
            break;
        }
        if (!take(outcome.made, *board)) {
            break;
        }
        {
            const std::lock_guard lock(mutex);
            handed = ++outcome.made;
        }
        changed.notify_all();
    }
    {
        const std::lock_guard lock(mutex);
        cancel = true;
    }
    changed.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
    return outcome;
}

}  // namespace digitgen
