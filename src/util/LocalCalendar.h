#pragma once

#include <functional>

namespace util {

// The device's clock and local time zone, as the shell's dates and page views read them. Tests
// put in their own clock and zone.
class LocalCalendar {
public:
    static constexpr double DAY_MS = 24 * 60 * 60 * 1000.0;

    // Milliseconds since 1970-01-01 UTC: the app's scheduler when one runs, else the system clock.
    static double now();
    // Local time minus UTC at that moment, in milliseconds.
    static double utcOffsetMs(double epochMs);
    // Milliseconds from 1970-01-01 00:00 UTC to 00:00 UTC of the local calendar date of the moment.
    static double dateOf(double epochMs);
    // Milliseconds since local midnight.
    static double timeOfDayMs(double epochMs);

    using Clock = std::function<double()>;
    using Zone = std::function<double(double epochMs)>;
    // Empty functions bring back the device's own.
    static void setClock(Clock clock);
    static void setZone(Zone zone);
};

} // namespace util
