#pragma once

#include <memory>
#include <string>

namespace platform::loop {

// How far a place's wall clock is from UTC at a given instant, summer time included.
class TimeZone {
public:
    virtual ~TimeZone() = default;

    // Minutes east of UTC at that instant (milliseconds since 1970-01-01 UTC).
    virtual int utcOffsetMinutes(double epochMs) const = 0;
    // The zone's short name at that instant ("CET", "UTC"); may be empty.
    virtual std::string abbreviation(double epochMs) const = 0;

    // The zone the process runs in (the TZ setting or the system's), read at each call.
    static std::shared_ptr<const TimeZone> system();
    // A zone without summer time, for tests and for a zone the player chose.
    static std::shared_ptr<const TimeZone> fixed(int offsetMinutes, std::string abbreviation);
    static std::shared_ptr<const TimeZone> utc() { return fixed(0, "UTC"); }
};

using TimeZonePtr = std::shared_ptr<const TimeZone>;

} // namespace platform::loop
