// SPDX-License-Identifier: MIT
#include "busy_signal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace digitwin {
namespace {

using namespace std::chrono_literals;

TEST(BusySignal, FiringWakesTheInstalledWakerOnce) {
    BusySignal signal;
    int wakes = 0;
    const ScopedWaker waker(signal, [&wakes] { ++wakes; });
    EXPECT_FALSE(signal.Fired());
    signal.Fire();
    // The second firing must leave the count at one.
    signal.Fire();
    EXPECT_TRUE(signal.Fired());
    EXPECT_EQ(wakes, 1);
}

TEST(BusySignal, AWakerInstalledAfterTheFiringRunsAtOnce) {
    // A load that ends just before the view starts waiting must still wake it.
    BusySignal signal;
    signal.Fire();
    int wakes = 0;
    const ScopedWaker waker(signal, [&wakes] { ++wakes; });
    EXPECT_EQ(wakes, 1);
}

TEST(BusySignal, ARemovedWakerNeverRuns) {
    BusySignal signal;
    int wakes = 0;
    {
        // The inner block ends the waker's life before the signal fires, which is what removes it.
        const ScopedWaker waker(signal, [&wakes] { ++wakes; });
    }
    signal.Fire();
    EXPECT_EQ(wakes, 0);
}

TEST(BusySignal, AWaitEndsWhenAnotherThreadFires) {
    BusySignal signal;
    EXPECT_FALSE(signal.WaitFor(1ms));
    // Atomic because the waker may run on the worker thread while this one is waiting.
    std::atomic<bool> wokenOnWorker = false;
    const ScopedWaker waker(signal, [&wokenOnWorker] { wokenOnWorker = true; });
    std::thread worker([&signal] { signal.Fire(); });
    // The minute is only an upper limit; the wait returns as soon as the signal fires.
    EXPECT_TRUE(signal.WaitFor(60s));
    // Joined before the flag is read, so that Fire, and any waker it runs, has finished.
    worker.join();
    EXPECT_TRUE(wokenOnWorker);
}

}  // namespace
}  // namespace digitwin
