/*
 * Runs one-off, repeating, nested and cancelled calls on a real clock and checks which of them
 * ran.
 */
#include "platform/loop/AsioScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::loop::AsioScheduler;

TEST(AsioSchedulerTest, RunsDueCallsInOrderAndReturnsWhenNothingIsLeft) {
    AsioScheduler scheduler;
    std::vector<std::string> calls;
    int ticks = 0;
    // The callback reads this variable only once the loop runs, when it has been assigned.
    // Cancelling at the third tick also lets run() return, as a repeating call would keep it busy
    // for ever.
    platform::loop::TimerId repeating = scheduler.callEvery(2, [&] {
        if (++ticks == 3) {
            scheduler.cancel(repeating);
        }
    });
    auto cancelled = scheduler.callLater(3, [&] { calls.push_back("cancelled"); });
    scheduler.callLater(4, [&] { calls.push_back("later"); });
    scheduler.callLater(1, [&] {
        calls.push_back("first");
        scheduler.cancel(cancelled);
        scheduler.callLater(0, [&] { calls.push_back("nested"); });
    });
    double before = scheduler.now();
    scheduler.context().run();
    // How late the loop wakes decides whether "nested" runs before "later"; nothing else.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "first");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "nested"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "later"), calls.end());
    EXPECT_EQ(ticks, 3);
    EXPECT_GE(scheduler.now() - before, 4);
    // Milliseconds are expected; a count in seconds would be about a thousand times too small.
    EXPECT_GT(scheduler.epochMs(), 1.6e12);
}
