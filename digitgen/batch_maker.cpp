// SPDX-License-Identifier: MIT
#include "batch_maker.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace digitgen {

namespace {

// The attempts at one puzzle, shared by the threads. A unit of work is one
// attempt where each attempt draws its own stream (generator.h), else the
// whole of MakePuzzle.
struct Puzzle {
    std::uint64_t nextUnit = 0;          // the next unit to hand out
    std::set<std::uint64_t> running;     // units handed out, not yet done
    std::optional<std::uint64_t> found;  // the lowest unit that made the puzzle
    std::optional<digit::Board> board;   // what that unit made
};

// The units a puzzle may take before the batch gives up on it.
std::uint64_t UnitsOf(const MakeRequest& request) {
    return DrawsEachAttempt(request) ? request.attempts : 1;
}

// Whether every unit below the one that made the puzzle is done, or every
// unit is done and none made it: the puzzle is then that of the lowest unit,
// whichever threads ran them and in what order.
bool Settled(const Puzzle& puzzle, std::uint64_t units) {
    if (puzzle.found) {
        return puzzle.running.empty() || *puzzle.running.begin() > *puzzle.found;
    }
    return puzzle.nextUnit >= units && puzzle.running.empty();
}

bool Open(const Puzzle& puzzle, std::uint64_t units) {
    return puzzle.nextUnit < (puzzle.found ? *puzzle.found : units);
}

}  // namespace

BatchOutcome MakeBatch(
    const MakeRequest& request, std::uint64_t count, unsigned threads,
    const std::function<bool(std::uint64_t index, const digit::Board& board)>& take) {
    const bool each = DrawsEachAttempt(request);
    const std::uint64_t units = UnitsOf(request);
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::uint64_t, Puzzle> puzzles;  // begun, not yet handed over
    std::uint64_t begun = 0;                  // puzzles 0..begun-1 have had work handed out
    std::uint64_t handed = 0;                 // handed over so far
    std::atomic<bool> cancel{false};
    // Workers run at most this far ahead of the puzzles handed over, so
    // that a slow reader does not make the batch hold many in memory.
    const std::uint64_t ahead = 4 * std::max(threads, 1U);

    // The puzzle to work on next: of those begun and still open, the one
    // with the fewest threads on it (the earliest of them), so that the
    // threads spread over the puzzles and end up together on the last ones;
    // a new one while every begun one has a thread.
    auto choose = [&]() -> std::optional<std::uint64_t> {
        std::optional<std::uint64_t> best;
        std::size_t fewest = 0;
        for (const auto& [index, puzzle] : puzzles) {
            if (Open(puzzle, units) && (!best || puzzle.running.size() < fewest)) {
                best = index;
                fewest = puzzle.running.size();
            }
        }
        if ((!best || fewest > 0) && begun < count && begun < handed + ahead) {
            puzzles.try_emplace(begun);
            return begun++;
        }
        return best;
    };

    auto work = [&] {
        for (;;) {
            std::uint64_t index = 0;
            std::uint64_t unit = 0;
            {
                std::unique_lock lock(mutex);
                std::optional<std::uint64_t> chosen;
                changed.wait(lock, [&] {
                    if (cancel) {
                        return true;
                    }
                    chosen = choose();
                    return chosen.has_value() || (begun >= count && puzzles.empty());
                });
                if (cancel || !chosen) {
                    return;
                }
                index = *chosen;
                Puzzle& puzzle = puzzles[index];
                unit = puzzle.nextUnit++;
                puzzle.running.insert(unit);
            }
            const std::optional<digit::Board> board =
                each ? MakeAttempt(request, index, unit) : MakePuzzle(request, index, &cancel);
            {
                const std::lock_guard lock(mutex);
                const auto found = puzzles.find(index);
                if (found == puzzles.end()) {
                    continue;  // a unit beyond the one that made it, handed over already
                }
                Puzzle& puzzle = found->second;
                puzzle.running.erase(unit);
                if (board && (!puzzle.found || unit < *puzzle.found)) {
                    puzzle.found = unit;
                    puzzle.board = board;
                }
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    const auto started = static_cast<unsigned>(std::max(threads, 1U));
    workers.reserve(started);
    for (unsigned k = 0; k < started; ++k) {
        workers.emplace_back(work);
    }

    BatchOutcome outcome;
    while (outcome.made < count) {
        std::optional<digit::Board> board;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] {
                const auto puzzle = puzzles.find(outcome.made);
                return puzzle != puzzles.end() && Settled(puzzle->second, units);
            });
            board = puzzles[outcome.made].board;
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
            puzzles.erase(outcome.made);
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
