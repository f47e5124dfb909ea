/*
 * Checks the repeating timer and its events against a manual clock, and then how installed
 * schedulers nest. The fixture installs its own scheduler as the current one, the timers are built
 * without being handed a scheduler, and advance makes them tick. Listeners note the type, tick
 * count and time of each event, so a test compares one list to see both what was sent and when.
 * The harder cases restart, stop or destroy the timer from inside its own listener.
 */
#include "platform/loop/Timer.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/loop/TimerEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::loop;
using platform::events::EventPtr;

namespace {

class TimerTest : public ::testing::Test {
protected:
    // Records each event as "type:count@time".
    void watch(Timer& timer) {
        // Both event types share one list, so their relative order shows up as well. The listener
        // refers to the timer itself and reads the count at dispatch, not at registration.
        for (const char* type : {TimerEvent::TIMER, TimerEvent::TIMER_COMPLETE}) {
            timer.addEventListener(type, [this, &timer](const EventPtr& event) {
                calls.push_back(event->type() + ":" + std::to_string(timer.currentCount()) + "@" +
                                std::to_string(static_cast<int>(scheduler.now())));
            });
        }
    }

    // The order of these members matters: the scheduler exists before it is installed and is
    // destroyed after the installation has been undone.
    ManualScheduler scheduler;
    CurrentScheduler installed{scheduler};
    std::vector<std::string> calls;
};

} // namespace

// The last tick sends both events at the same time, the tick first. Although 500 ms pass, nothing
// follows after 200.
TEST_F(TimerTest, RepeatCountEndsWithTimerComplete) {
    Timer timer(100, 2);
    watch(timer);
    EXPECT_FALSE(timer.running());
    timer.start();
    scheduler.advance(500);
    EXPECT_EQ(calls, (std::vector<std::string>{"timer:1@100", "timer:2@200", "timerComplete:2@200"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 2);
}

// Ticks fall at 100 and 200, and the stop comes at 250. The 50 ms waited since the last tick are
// not kept: restarted at 750, the timer ticks at 850 and not at 800. The count carries on from 2
// to 3 until reset clears it.
TEST_F(TimerTest, StopKeepsTheCountAndResetClearsIt) {
    Timer timer(100);
    watch(timer);
    timer.start();
    scheduler.advance(250);
    timer.stop();
    scheduler.advance(500);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.start();
    scheduler.advance(100);
    EXPECT_EQ(timer.currentCount(), 3);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(calls.back(), "timer:3@850");
}

TEST_F(TimerTest, SettingTheDelayWhileRunningRestartsTheWait) {
    Timer timer(1000);
    watch(timer);
    timer.start();
    scheduler.advance(600);
    // Setting the same value again still restarts the wait, so the first tick moves from 1000 to
    // 1600.
    timer.setDelay(1000);
    scheduler.advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"timer:1@1600"}));

    timer.stop();
    // On a stopped timer a new delay must not set it going, hence the unchanged number of events.
    timer.setDelay(50);
    scheduler.advance(1000);
    EXPECT_EQ(calls.size(), 1u);
}

// Starting after completion counts from the beginning again. If the old count of 1 were kept, the
// limit of 1 would already be used up; instead the second run also reports 1.
TEST_F(TimerTest, FinishedOneShotRunsAgainWhenStarted) {
    Timer timer(1500, 1);
    watch(timer);
    timer.start();
    scheduler.advance(1500);
    timer.start();
    scheduler.advance(1500);
    EXPECT_EQ(calls, (std::vector<std::string>{"timer:1@1500", "timerComplete:1@1500", "timer:1@3000",
                                               "timerComplete:1@3000"}));
}

// The recording listener was added first, so the tick at 100 is noted before the restart clears
// the count. The timer is then running anew, and completion is held back until the tick at 200,
// where the time condition keeps the listener from restarting again.
TEST_F(TimerTest, ListenerThatRestartsOnTheLastTickSuppressesCompletion) {
    Timer timer(100, 1);
    watch(timer);
    timer.addEventListener(TimerEvent::TIMER, [&](const EventPtr&) {
        if (timer.currentCount() == 1 && scheduler.now() < 150) {
            timer.reset();
            timer.start();
        }
    });
    timer.start();
    scheduler.advance(250);
    EXPECT_EQ(calls, (std::vector<std::string>{"timer:1@100", "timer:1@200", "timerComplete:1@200"}));
}

// Three ticks are already past the new limit of 2, so the timer stops inside the setter, without
// waiting for another tick.
TEST_F(TimerTest, LoweringTheRepeatCountBelowTheTicksStopsIt) {
    Timer timer(100);
    timer.start();
    scheduler.advance(300);
    timer.setRepeatCount(2);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, ListenerMayDestroyTheTimerDuringItsLastTick) {
    auto timer = std::make_unique<Timer>(100, 1);
    int completes = 0;
    // This is the reset of the smart pointer, not of the timer: the timer is destroyed while it is
    // still dispatching. It must not touch itself afterwards, and the completion due in the same
    // tick is never sent.
    timer->addEventListener(TimerEvent::TIMER, [&](const EventPtr&) { timer.reset(); });
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](const EventPtr&) { ++completes; });
    timer->start();
    scheduler.advance(100);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(completes, 0);
}

// The tick at 100 is recorded; the one due at 200 must go with the timer destroyed at 150.
TEST_F(TimerTest, DestroyedTimerNeverTicks) {
    auto timer = std::make_unique<Timer>(100);
    watch(*timer);
    timer->start();
    scheduler.advance(150);
    timer.reset();
    scheduler.advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"timer:1@100"}));
}

TEST_F(TimerTest, AStopOrAKeptEventOfOneTickDoesNotCarryOverToTheNext) {
    Timer timer(100, 3);
    std::vector<EventPtr> kept;
    std::vector<std::string> seen;
    timer.addEventListener(
        TimerEvent::TIMER,
        [&](const EventPtr& event) {
            seen.push_back("a:" + std::to_string(timer.currentCount()));
            if (timer.currentCount() == 1) {
                kept.push_back(event);
                // Only the first tick is stopped here, so "b:1" is missing while "b:2" and "b:3"
                // appear.
                event->stopImmediatePropagation();
            }
        },
        1);
    timer.addEventListener(TimerEvent::TIMER, [&](const EventPtr& event) {
        EXPECT_EQ(event->currentTarget(), &timer);
        seen.push_back("b:" + std::to_string(timer.currentCount()));
    });
    timer.addEventListener(TimerEvent::TIMER_COMPLETE, [&](const EventPtr& event) {
        kept.push_back(event);
        seen.push_back(event->type());
    });
    timer.start();
    scheduler.advance(300);
    // The finished timer starts over with count 1, so listener "a" keeps and stops this tick too.
    // That makes three kept events: the first tick, the completion and this tick.
    timer.start();
    scheduler.advance(100);

    EXPECT_EQ(seen, (std::vector<std::string>{"a:1", "a:2", "b:2", "a:3", "b:3", "timerComplete", "a:1"}));
    ASSERT_EQ(kept.size(), 3u);
    // The kept tick stays as it was handed over: no later tick sent it again.
    EXPECT_EQ(kept[0]->type(), TimerEvent::TIMER);
    EXPECT_TRUE(kept[0]->isImmediatePropagationStopped());
    // The target is set only while listeners are being called; a kept event has none afterwards.
    EXPECT_EQ(kept[0]->currentTarget(), nullptr);
    EXPECT_EQ(kept[1]->type(), TimerEvent::TIMER_COMPLETE);
    // Both events are still held here, so two different pointers mean that the second run did not
    // reuse the first event.
    EXPECT_NE(kept[2], kept[0]);
}

// Each installation puts back what was there before it. The last two checks therefore need a
// process in which no scheduler was installed before this test began.
TEST(CurrentSchedulerTest, InstallationsNestAndRestore) {
    ManualScheduler outer;
    ManualScheduler inner;
    {
        CurrentScheduler first(outer);
        {
            CurrentScheduler second(inner);
            EXPECT_EQ(&CurrentScheduler::get(), &inner);
        }
        EXPECT_EQ(&CurrentScheduler::get(), &outer);
    }
    EXPECT_FALSE(CurrentScheduler::installed());
    EXPECT_THROW(CurrentScheduler::get(), std::logic_error);
}
