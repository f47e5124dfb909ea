/*
 * Drives a hand-moved clock and checks which callbacks run, in what order and at what time. Timers
 * and frame listeners registered on a scheduler stay idle until the test calls advance, which runs
 * what falls due on the way and leaves the clock at the requested time. Callbacks append to a list
 * of strings, mostly as "name@time", so one comparison covers both order and timing. Several tests
 * change the scheduler from inside a callback, by cancelling, retiming, adding, removing or
 * advancing again, because those are the cases where its own bookkeeping is in use at that moment.
 */
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::loop::ManualScheduler;
using platform::loop::TimerId;

namespace {

// The callbacks keep a pointer to this object and a reference to the scheduler, so the recorder
// must stay in place for as long as the scheduler can still fire them.
struct Recorder {
    ManualScheduler& scheduler;
    std::vector<std::string> calls;

    // The name is copied into the callback, but the time is read when the callback runs. The cast
    // drops fractions, so a call at 16.67 would be noted as "@16".
    platform::loop::Callback note(std::string name) {
        return
            [this, name] { calls.push_back(name + "@" + std::to_string(static_cast<int>(scheduler.now()))); };
    }
};

} // namespace

// "every" and "b" are both due at 20 and run in the order they were scheduled. The repeat after 40
// would be due at 60, outside the 45 advanced, yet the clock still ends at 45 and not at the last
// call.
TEST(ManualSchedulerTest, FiresDueCallsInTimeOrderThenSchedulingOrder) {
    ManualScheduler scheduler;
    Recorder log{scheduler, {}};
    scheduler.callLater(30, log.note("c"));
    scheduler.callLater(10, log.note("a"));
    scheduler.callEvery(20, log.note("every"));
    scheduler.callLater(20, log.note("b"));
    scheduler.advance(45);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a@10", "every@20", "b@20", "c@30", "every@40"}));
    EXPECT_EQ(scheduler.now(), 45);
}

// The new period counts from the moment it is set: 70 + 50 = 120, then 170. The 70 ms already
// waited are dropped, and the next tick at 220 lies beyond the end at 200.
TEST(ManualSchedulerTest, SettingThePeriodDuringAWaitRestartsIt) {
    ManualScheduler scheduler;
    Recorder log{scheduler, {}};
    TimerId id = scheduler.callEvery(100, log.note("tick"));
    scheduler.advance(70);
    scheduler.setPeriod(id, 50);
    scheduler.advance(130);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"tick@120", "tick@170"}));
}

TEST(ManualSchedulerTest, CallbackMayCancelAnotherDueAtTheSameTimeOrRetimeItself) {
    ManualScheduler scheduler;
    Recorder log{scheduler, {}};
    // Both ids are captured by reference and filled in after the callbacks that use them are
    // written, which works because no callback runs before advance.
    TimerId victim = 0;
    TimerId self = 0;
    // This must be scheduled before the victim: at equal times the earlier one runs first, and
    // only then can it cancel a call that is already due.
    scheduler.callLater(10, [&] {
        log.calls.push_back("canceller");
        scheduler.cancel(victim);
    });
    victim = scheduler.callLater(10, log.note("victim"));
    self = scheduler.callEvery(10, [&] {
        log.note("self")();
        // Retiming from inside the tick at 10 moves the next one to 35 instead of 20. It is set
        // again at 35, so the following tick would be at 60, past the 40 advanced.
        scheduler.setPeriod(self, 25);
    });
    scheduler.advance(40);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"canceller", "self@10", "self@35"}));
    EXPECT_FALSE(scheduler.isPending(victim));
}

// A delay of 0 asked for at time 10 is due at 10, so the running advance still picks it up. The
// other call is due at 15: it is left over at 12 and runs when the clock lands on 15 exactly,
// since the end of an advance is inclusive.
TEST(ManualSchedulerTest, CallScheduledFromACallbackRunsWithinTheSameAdvanceWhenDue) {
    ManualScheduler scheduler;
    Recorder log{scheduler, {}};
    scheduler.callLater(10, [&] {
        scheduler.callLater(0, log.note("zero"));
        scheduler.callLater(5, log.note("five"));
    });
    scheduler.advance(12);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"zero@10"}));
    scheduler.advance(3);
    EXPECT_EQ(log.calls.back(), "five@15");
}

// Negative and NaN delays count as due at once. A period of 0 has to move forward by at least
// something, or the timer would be due again at the same instant and advance would never return;
// the expected ticks are 1 ms apart.
TEST(ManualSchedulerTest, OddDelaysNeitherHangNorBreakTheOrder) {
    ManualScheduler scheduler;
    Recorder log{scheduler, {}};
    scheduler.callLater(-5, log.note("negative"));
    // NaN compares false with every number, so a due time computed from it would upset any
    // ordering by time.
    scheduler.callLater(std::numeric_limits<double>::quiet_NaN(), log.note("nan"));
    scheduler.callEvery(0, log.note("zero-period"));
    scheduler.advance(2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"negative@0", "nan@0", "zero-period@1", "zero-period@2"}));
}

// With no rate set, one second gives 60 pulses. The change to 20 takes effect for the next second,
// 60 + 20 = 80, and after the removal the count stands still.
TEST(ManualSchedulerTest, FramesPulseAtTheFrameRateWhileListenedTo) {
    ManualScheduler scheduler;
    int frames = 0;
    auto id = scheduler.addFrameListener([&] { ++frames; });
    scheduler.advance(1000);
    EXPECT_EQ(frames, 60);

    scheduler.setFrameRate(20);
    scheduler.advance(1000);
    EXPECT_EQ(frames, 80);

    scheduler.removeFrameListener(id);
    scheduler.advance(1000);
    EXPECT_EQ(frames, 80);
}

// At 10 frames a second the pulses fall at 100 and 200, so the timer at 150 has to run between
// them within a single advance.
TEST(ManualSchedulerTest, FramesAndTimersInterleaveInTimeOrder) {
    ManualScheduler scheduler;
    scheduler.setFrameRate(10);
    std::vector<std::string> calls;
    auto frame = scheduler.addFrameListener([&] { calls.push_back("frame"); });
    scheduler.callLater(150, [&] { calls.push_back("timer"); });
    scheduler.advance(200);
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "timer", "frame"}));
    scheduler.removeFrameListener(frame);
}

// The first pulse comes at about 16.7 ms, inside the 20 advanced; the second at about 33.3 ms,
// inside the total of 37. In the first pulse "second" is removed before its turn and "added" joins
// too late to be called.
TEST(ManualSchedulerTest, FrameListenerRemovedDuringAPulseIsSkippedAndOneAddedWaitsForTheNext) {
    ManualScheduler scheduler;
    std::vector<std::string> calls;
    platform::loop::FrameListenerId second = 0;
    platform::loop::FrameListenerId added = 0;
    auto first = scheduler.addFrameListener([&] {
        calls.push_back("first");
        scheduler.removeFrameListener(second);
        // An id of 0 stands for "not added yet", which keeps the second pulse from adding another
        // listener.
        if (added == 0) {
            added = scheduler.addFrameListener([&] { calls.push_back("added"); });
        }
    });
    second = scheduler.addFrameListener([&] { calls.push_back("second"); });
    scheduler.advance(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    scheduler.advance(17);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
    scheduler.removeFrameListener(first);
    scheduler.removeFrameListener(added);
}

// A listener that moves the clock on raises the next pulse from inside the current one; the
// inner pulse calls every listener there is by then, and the outer one still calls the rest of
// its own list, without the listener added during it.
TEST(ManualSchedulerTest, PulseRaisedFromInsideAListenerLeavesTheOuterPulseWhole) {
    ManualScheduler scheduler;
    std::vector<std::string> calls;
    platform::loop::FrameListenerId added = 0;
    auto first = scheduler.addFrameListener([&] {
        calls.push_back("first");
        if (added == 0) {
            // The id has to be stored before the clock moves on: the inner pulse calls this
            // listener again, and the non-zero id is what stops it from adding and advancing a
            // second time.
            added = scheduler.addFrameListener([&] { calls.push_back("added"); });
            scheduler.advance(1000.0 / 60);
        }
    });
    auto second = scheduler.addFrameListener([&] { calls.push_back("second"); });
    scheduler.advance(17);
    // Outer "first", then the inner pulse with "first", "second" and "added", then the outer pulse
    // resumes with "second" alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "second", "added", "second"}));
    calls.clear();
    scheduler.advance(100);
    // Without this check an empty list would pass the loop and the remainder test below.
    ASSERT_FALSE(calls.empty());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i], (std::vector<std::string>{"first", "second", "added"})[i % 3]) << i;
    }
    EXPECT_EQ(calls.size() % 3, 0u);
    for (auto id : {first, second, added}) {
        scheduler.removeFrameListener(id);
    }
}

TEST(ManualSchedulerTest, EpochFollowsTheManualClock) {
    // The argument is the epoch time at which the clock starts, so 250 ms later it reads 1250.
    ManualScheduler scheduler(1000);
    scheduler.advance(250);
    EXPECT_EQ(scheduler.epochMs(), 1250);
}
