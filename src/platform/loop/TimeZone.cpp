/*
 * Supplies two kinds of zone behind the TimeZone interface: one asks the C library about each
 * instant, so daylight saving is followed, the other gives the same answer for any instant.
 */
#include "platform/loop/TimeZone.h"

#include <cmath>
#include <ctime>

namespace platform::loop {

namespace {

class SystemTimeZone : public TimeZone {
public:
    int utcOffsetMinutes(double epochMs) const override {
        std::tm local{};
        // tm_gmtoff is in seconds east of UTC: 19800 gives 330. A failed conversion counts as UTC.
        return localTm(epochMs, local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
    }
    std::string abbreviation(double epochMs) const override {
        std::tm local{};
        return localTm(epochMs, local) && local.tm_zone ? local.tm_zone : "";
    }

private:
    static bool localTm(double epochMs, std::tm& local) {
        // Rounded down, so -500 ms falls in second -1, not 0.
        const auto seconds = static_cast<std::time_t>(std::floor(epochMs / 1000));
        // localtime_r need not read the TZ setting itself, so it is loaded here first.
        tzset();
        return localtime_r(&seconds, &local) != nullptr;
    }
};

class FixedTimeZone : public TimeZone {
public:
    FixedTimeZone(int offsetMinutes, std::string abbreviation)
        : _offsetMinutes(offsetMinutes), _abbreviation(std::move(abbreviation)) {}
    int utcOffsetMinutes(double) const override { return _offsetMinutes; }
    std::string abbreviation(double) const override { return _abbreviation; }

private:
    int _offsetMinutes;
    std::string _abbreviation;
};

} // namespace

std::shared_ptr<const TimeZone> TimeZone::system() {
    // Built on the first call and shared from then on; it holds no state.
    static const auto instance = std::make_shared<const SystemTimeZone>();
    return instance;
}

std::shared_ptr<const TimeZone> TimeZone::fixed(int offsetMinutes, std::string abbreviation) {
    return std::make_shared<const FixedTimeZone>(offsetMinutes, std::move(abbreviation));
}

} // namespace platform::loop
