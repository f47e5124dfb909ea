/*
 * Checks the bet and win totals, the counter of minutes played and the one-hour reality check
 * timer on a clock that moves only when a test advances it. The fixture makes its manual scheduler
 * the current one before a test body creates counters or timers, so hours pass without waiting.
 */
#include "slotgame/common/dialogs/GameStatistic.h"
#include "slotgame/common/dialogs/RealityCheckTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/loop/TimerEvent.h"

namespace common::dialogs {
namespace {

struct PlayStatisticsTest : ::testing::Test {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler current{scheduler};
};

TEST_F(PlayStatisticsTest, BetWinStartsAtZeroAndAddingItsCloneDoublesBoth) {
    BetWin totals;
    EXPECT_EQ(totals.bet, 0);
    EXPECT_EQ(totals.win, 0);
    totals.add(BetWin(1000, 250));
    // The clone is made before add changes the totals, so 1000 and 250 are each added once more
    // and give 2000 and 500.
    totals.add(totals.clone());
    EXPECT_EQ(totals.bet, 2000);
    EXPECT_EQ(totals.win, 500);
    totals.reset();
    EXPECT_EQ(totals.bet + totals.win, 0);
}

TEST_F(PlayStatisticsTest, GameTimeCounterCountsWholeMinutesFromItsStart) {
    GameStatistic statistic;
    // Time before the start does not count: these five minutes leave the reading at 0.
    scheduler.advance(5 * 60000);
    EXPECT_EQ(statistic.timerCounter.minutesPlayed(), 0);
    statistic.timerCounter.startTimer();
    // One millisecond short of 135 minutes still reads 134, because a started minute is dropped.
    // The next single millisecond completes it.
    scheduler.advance(135 * 60000 - 1);
    EXPECT_EQ(statistic.timerCounter.minutesPlayed(), 134);
    scheduler.advance(1);
    EXPECT_EQ(statistic.timerCounter.minutesPlayed(), 135);
    statistic.timerCounter.startTimer();
    EXPECT_EQ(statistic.timerCounter.minutesPlayed(), 0);
}

TEST_F(PlayStatisticsTest, RealityCheckHourStartsOnlyInUnsuppressedRealPlayAndIsNeverRestarted) {
    struct Case {
        const char* what;
        bool playForFun;
        bool suppressed;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"real play", false, false, true},
        {"fun play", true, false, false},
        {"suppressed", false, true, false},
    };
    for (const auto& c : cases) {
        RealityCheckTimer timer;
        timer.start(c.playForFun, c.suppressed);
        EXPECT_EQ(timer.running(), c.runs) << c.what;
    }

    RealityCheckTimer timer;
    int ticks = 0;
    platform::events::Subscriptions listener;
    listener.add(timer.eventDispatcher(), platform::loop::TimerEvent::TIMER,
                 [&](const platform::events::EventPtr&) { ++ticks; });
    timer.start(false, false);
    scheduler.advance(30 * 60000);
    // This second start comes at half time. Had it restarted the hour, the tick would be due at 90
    // minutes and ticks would still be 0 at the check after 60.
    timer.start(false, false);
    scheduler.advance(30 * 60000);
    EXPECT_EQ(ticks, 1) << "a start while the hour runs changes nothing";
    EXPECT_FALSE(timer.running());
    scheduler.advance(5 * 3'600'000.0);
    EXPECT_EQ(ticks, 1) << "the timer stands after its tick";
    // Once the hour has run out, the timer can be started again and runs for another full hour.
    timer.start(false, false);
    scheduler.advance(RealityCheckTimer::HOUR_MS);
    EXPECT_EQ(ticks, 2);
}

} // namespace
} // namespace common::dialogs
