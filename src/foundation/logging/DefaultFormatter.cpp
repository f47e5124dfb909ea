/*
 * Builds the text of one log line from a record: the local date with its GMT offset, the
 * milliseconds, the logger name, the level and the message.
 */
#include "foundation/logging/DefaultFormatter.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace logging {

namespace {

// Spelled out rather than taken from the C locale, so that a changed locale cannot alter the line.
constexpr std::array<const char*, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// The order has to follow tm_mon, where 0 is January, just as weekdays follows tm_wday, where 0 is
// Sunday.
constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string dateText(LogRecord::Clock::time_point date) {
    const std::time_t seconds = LogRecord::Clock::to_time_t(date);
    std::tm local{};
    // Fills a tm owned by this call, so threads that format at the same time share no static
    // buffer.
    localtime_r(&seconds, &local);
    const long offsetMinutes = local.tm_gmtoff / 60;
    // The sign is printed apart from the size, so the divisions below work on a positive number:
    // an offset of -12600 seconds is -210 minutes and is written "-0330".
    const long absoluteOffset = std::labs(offsetMinutes);
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %d %02d:%02d:%02d GMT%c%02ld%02ld %d", weekdays[local.tm_wday],
                  months[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  offsetMinutes < 0 ? '-' : '+', absoluteOffset / 60, absoluteOffset % 60,
                  local.tm_year + 1900);
    return text;
}

long long millisecondsOf(LogRecord::Clock::time_point date) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch());
    const long long ms = sinceEpoch.count() % 1000;
    // The remainder is negative for a time before the epoch; -1 becomes 999, which keeps the
    // result within 0 to 999.
    return ms < 0 ? ms + 1000 : ms;
}

} // namespace

std::string DefaultFormatter::format(const LogRecord& record) const {
    return dateText(record.getDate()) + "," + std::to_string(millisecondsOf(record.getDate())) + " | " +
           record.getLoggerName() + " | [" + record.getLevel().getName() + "] " + record.getMessage();
}

std::string DefaultFormatter::toString() const {
    return std::string("[object ") + CLASS_NAME + "]";
}

} // namespace logging
