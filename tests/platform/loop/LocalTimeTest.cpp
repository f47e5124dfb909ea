/*
 * Checks how an instant in epoch milliseconds becomes a wall-clock date and time in a given zone.
 * Fixed zones test the arithmetic, a scheduler moved by hand tests the current time, and a TZ rule
 * tests the system's zone with its summer time.
 */
#include "platform/loop/LocalTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/ManualScheduler.h"

namespace platform::loop {
namespace {

// Months count from 1 and weekdays from Sunday as 0, so a Tuesday is 2.
struct Wall {
    std::int32_t year, month, day, hours, minutes, seconds, weekday;
};

void expectWall(const LocalTime& t, const Wall& w, const std::string& what) {
    EXPECT_EQ(t.year, w.year) << what;
    EXPECT_EQ(t.month, w.month) << what;
    EXPECT_EQ(t.day, w.day) << what;
    EXPECT_EQ(t.hours, w.hours) << what;
    EXPECT_EQ(t.minutes, w.minutes) << what;
    EXPECT_EQ(t.seconds, w.seconds) << what;
    EXPECT_EQ(t.weekday, w.weekday) << what;
}

TEST(LocalTimeTest, WallClockFollowsTheZoneAcrossDayMonthAndYearEnds) {
    struct Case {
        const char* what;
        double epochMs;
        int offsetMinutes;
        Wall wall;
    };
    // 1'700'000'000'000 is Tuesday 2023-11-14 22:13:20 UTC.
    const std::vector<Case> cases = {
        {"utc", 1'700'000'000'000.0, 0, {2023, 11, 14, 22, 13, 20, 2}},
        {"one hour east", 1'700'000'000'000.0, 60, {2023, 11, 14, 23, 13, 20, 2}},
        {"past midnight east", 1'700'000'000'000.0, 120, {2023, 11, 15, 0, 13, 20, 3}},
        {"west", 1'700'000'000'000.0, -300, {2023, 11, 14, 17, 13, 20, 2}},
        {"half-hour zone", 1'700'000'000'000.0, 330, {2023, 11, 15, 3, 43, 20, 3}},
        {"leap day", 1'709'208'000'000.0, 0, {2024, 2, 29, 12, 0, 0, 4}},
        {"new year east", 1'704'063'600'000.0, 60, {2024, 1, 1, 0, 0, 0, 1}},
        {"the epoch west", 0, -60, {1969, 12, 31, 23, 0, 0, 3}},
    };
    // Half past five hours east, 22:13:20 becomes 27:43:20, which is 3:43:20 on the next day. The
    // epoch seen from the west is a negative time, so the day must round down, not towards zero,
    // to reach 1969.
    for (const auto& c : cases) {
        const auto zone = TimeZone::fixed(c.offsetMinutes, "Z");
        const auto t = LocalTime::at(c.epochMs, *zone);
        expectWall(t, c.wall, c.what);
        EXPECT_EQ(t.utcOffsetMinutes, c.offsetMinutes) << c.what;
    }
}

TEST(LocalTimeTest, ManualTimeMovesTheWallClockAndTakesAnInjectedZone) {
    ManualScheduler scheduler;
    EXPECT_EQ(scheduler.localTime().zone, "UTC");
    expectWall(scheduler.localTime(), {2023, 11, 14, 22, 13, 20, 2}, "start");
    scheduler.setTimeZone(TimeZone::fixed(60, "CET"));
    // The start is 23:13:20 in the new zone, so 47 minutes lead to 0:00:20 on the next day.
    scheduler.advance(47 * 60'000);
    const auto t = scheduler.localTime();
    expectWall(t, {2023, 11, 15, 0, 0, 20, 3}, "after 47 minutes");
    EXPECT_EQ(t.zone, "CET");
    // A null zone leaves the one already set in place.
    scheduler.setTimeZone(nullptr);
    EXPECT_EQ(scheduler.localTime().zone, "CET");
}

// The system zone follows TZ; a rule written out in full needs no zone database.
TEST(LocalTimeTest, SystemZoneFollowsSummerTimeRules) {
    const char* before = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer from getenv. The optional keeps an
    // unset TZ apart from an empty one.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    // The sign in a TZ rule is reversed: -1 means one hour east of UTC.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const auto zone = TimeZone::system();
    const double winter = 1'700'000'000'000.0;
    const double summer = 1'690'000'000'000.0;
    EXPECT_EQ(zone->utcOffsetMinutes(winter), 60);
    EXPECT_EQ(zone->abbreviation(winter), "CET");
    EXPECT_EQ(zone->utcOffsetMinutes(summer), 120);
    EXPECT_EQ(zone->abbreviation(summer), "CEST");
    // The summer instant is 4:26:40 UTC, so two hours east it is past 6.
    EXPECT_EQ(LocalTime::at(summer, *zone).hours, 6);
    // The checks above do not stop the test when they fail, so TZ is put back either way for the
    // tests that follow.
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // Makes the C library take up the restored zone.
    tzset();
}

} // namespace
} // namespace platform::loop
