/*
 * Answers questions about the current time and local dates from an installed clock and zone,
 * falling back to the scheduler, the system clock and the C library. dateOf and timeOfDayMs shift
 * the moment by its offset and split it at the same day boundary, so their sum is the local time.
 */
#include "util/LocalCalendar.h"

#include "platform/loop/CurrentScheduler.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace util {

namespace {

LocalCalendar::Clock& clock() {
    static LocalCalendar::Clock installed;
    return installed;
}

LocalCalendar::Zone& zone() {
    static LocalCalendar::Zone installed;
    return installed;
}

double deviceOffsetMs(double epochMs) {
    // floor keeps moments before 1970 in the right second: -1 ms gives second -1, where a plain
    // cast would give 0.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(epochMs / 1000));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        return 0;
    }
    return static_cast<double>(local.tm_gmtoff) * 1000;
}

} // namespace

double LocalCalendar::now() {
    if (clock()) {
        return clock()();
    }
    if (platform::loop::CurrentScheduler::installed()) {
        return platform::loop::CurrentScheduler::get().epochMs();
    }
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

double LocalCalendar::utcOffsetMs(double epochMs) {
    return zone() ? zone()(epochMs) : deviceOffsetMs(epochMs);
}

double LocalCalendar::dateOf(double epochMs) {
    // With an offset of 7200000, the moment 82800000 (23:00 UTC) becomes 90000000 local, which is
    // in day 1, so the result is 86400000.
    return std::floor((epochMs + utcOffsetMs(epochMs)) / DAY_MS) * DAY_MS;
}

double LocalCalendar::timeOfDayMs(double epochMs) {
    const double local = epochMs + utcOffsetMs(epochMs);
    return local - std::floor(local / DAY_MS) * DAY_MS;
}

void LocalCalendar::setClock(Clock installed) {
    clock() = std::move(installed);
}

void LocalCalendar::setZone(Zone installed) {
    zone() = std::move(installed);
}

} // namespace util
