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
        for (const char* type : {TimerEvent::TIMER, TimerEvent::TIMER_COMPLETE}) {
            timer.addEventListener(type, [this, &timer](const EventPtr& event) {
                calls.push_back(event->type() + ":" + std::to_string(timer.currentCount()) + "@" +
                                std::to_string(static_cast<int>(scheduler.now())));
            });
        }
    }

    ManualScheduler scheduler;
    CurrentScheduler installed{scheduler};
    std::vector<std::string> calls;
};

} // namespace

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
    timer.setDelay(1000);
    scheduler.advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"timer:1@1600"}));

    timer.stop();
    timer.setDelay(50);
    scheduler.advance(1000);
    EXPECT_EQ(calls.size(), 1u);
}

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
    timer->addEventListener(TimerEvent::TIMER, [&](const EventPtr&) { timer.reset(); });
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](const EventPtr&) { ++completes; });
    timer->start();
    scheduler.advance(100);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(completes, 0);
}

TEST_F(TimerTest, DestroyedTimerNeverTicks) {
    auto timer = std::make_unique<Timer>(100);
    watch(*timer);
    timer->start();
    scheduler.advance(150);
    timer.reset();
    scheduler.advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"timer:1@100"}));
}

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
