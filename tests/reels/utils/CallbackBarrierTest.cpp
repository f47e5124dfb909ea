/*
 * Checks a barrier that counts open jobs and calls one callback when the count runs out. A new
 * barrier also holds itself back until wait(), so jobs that finish early cannot fire it. wait()
 * gives up that hold and returns true while jobs are pending; otherwise the callback runs inside
 * it and the result is false.
 */
#include "reels/utils/CallbackBarrier.h"

#include <vector>

#include <gtest/gtest.h>

#include "reels/utils/MultiFunction.h"

namespace utils {
namespace {

struct BarrierFixture : ::testing::Test {
    int fired = 0;
    std::shared_ptr<CallbackBarrier> barrier = CallbackBarrier::create([this] { ++fired; });
};

TEST_F(BarrierFixture, WithoutJobsWaitFiresAtOnce) {
    EXPECT_FALSE(barrier->wait());
    EXPECT_EQ(fired, 1);
}

TEST_F(BarrierFixture, JobsFinishedBeforeWaitDoNotFireEarly) {
    std::vector<Callable<>> releases;
    for (int i = 0; i < 3; ++i) {
        releases.push_back(barrier->acquireCallback());
    }
    for (const Callable<>& release : releases) {
        release();
    }
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(barrier->wait());
    EXPECT_EQ(fired, 1);
}

TEST_F(BarrierFixture, PendingJobsFireInTheLastRelease) {
    const Callable<> first = barrier->acquireCallback();
    const Callable<> second = barrier->acquireCallback();
    EXPECT_TRUE(barrier->wait());
    first();
    EXPECT_EQ(fired, 0);
    second();
    EXPECT_EQ(fired, 1);
}

TEST_F(BarrierFixture, EveryAcquireGivesTheSameReleaseFunction) {
    const Callable<> first = barrier->acquireCallback();
    const Callable<> second = barrier->acquireCallback();
    EXPECT_EQ(first, second);

    MultiFunction<> jobs;
    // Equal release functions let a holder take one out of a list by means of another acquired
    // copy.
    jobs.add(first);
    jobs.remove(second);
    EXPECT_EQ(jobs.length(), 0u);
}

TEST_F(BarrierFixture, AfterFiringAnotherJobFiresAgainAndResetRestoresTheHold) {
    EXPECT_FALSE(barrier->wait());
    // No hold is left after the first firing, so one job acquired and released fires at once,
    // without another wait().
    barrier->acquireCallback()();
    EXPECT_EQ(fired, 2);

    barrier->reset();
    const Callable<> release = barrier->acquireCallback();
    release();
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(barrier->wait());
    EXPECT_EQ(fired, 3);
}

TEST_F(BarrierFixture, AReleaseCalledTwiceCountsTwoJobs) {
    const Callable<> release = barrier->acquireCallback();
    // The job counts even though its release function is discarded. As both functions are the
    // same, calling one twice settles both jobs and leaves the hold.
    barrier->acquireCallback();
    release();
    release();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(barrier->wait());
    EXPECT_EQ(fired, 1);
}

TEST(CallbackBarrierTest, ReleaseKeepsTheBarrierAliveAfterTheOwnerDropsIt) {
    int fired = 0;
    Callable<> release;
    {
        auto barrier = CallbackBarrier::create([&fired] { ++fired; });
        release = barrier->acquireCallback();
        EXPECT_TRUE(barrier->wait());
    }
    // The release function is the remaining owner of the barrier here.
    release();
    EXPECT_EQ(fired, 1);
}

TEST(CallbackBarrierTest, TheCallbackMayRestartTheBarrier) {
    // Created without a callback because the callback has to refer to the barrier itself.
    std::shared_ptr<CallbackBarrier> barrier = CallbackBarrier::create(nullptr);
    int fired = 0;
    Callable<> pending;
    barrier->setCallback([&] {
        ++fired;
        // The first firing opens a second round with one job from inside the callback. The check
        // keeps the second firing from opening a third.
        if (fired == 1) {
            barrier->reset();
            pending = barrier->acquireCallback();
            barrier->wait();
        }
    });
    barrier->acquireCallback();
    const Callable<> release = barrier->acquireCallback();
    EXPECT_TRUE(barrier->wait());
    release();
    release();
    EXPECT_EQ(fired, 1);
    pending();
    EXPECT_EQ(fired, 2);
    barrier->setCallback(nullptr);
}

} // namespace
} // namespace utils
