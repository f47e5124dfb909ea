/*
 * Checks where LocalCalendar takes its time from and how a zone offset in milliseconds moves an
 * instant to its local day.
 */
#include "util/LocalCalendar.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

using util::LocalCalendar;

TEST(LocalCalendarTest, TheClockIsTheRunningSchedulersUnlessOneIsPutIn) {
    platform::loop::ManualScheduler scheduler(1798329600000);
    platform::loop::CurrentScheduler installed(scheduler);
    EXPECT_EQ(LocalCalendar::now(), 1798329600000);
    LocalCalendar::setClock([] { return 5.0; });
    EXPECT_EQ(LocalCalendar::now(), 5);
    // The clock is static, so the empty function brings the scheduler's back for later tests.
    LocalCalendar::setClock({});
}

TEST(LocalCalendarTest, TimeOfDayIsCountedFromLocalMidnight) {
    LocalCalendar::setZone([](double) { return -3 * 3600000.0; });
    // 02:15 UTC is 23:15 of the day before, three hours west.
    EXPECT_EQ(LocalCalendar::timeOfDayMs(1798329600000 + 2.25 * 3600000), 23.25 * 3600000);
    // A local date is given as that day's midnight in UTC.
    EXPECT_EQ(LocalCalendar::dateOf(1798329600000 + 2.25 * 3600000), 1798329600000 - 86400000);
    LocalCalendar::setZone({});
}
