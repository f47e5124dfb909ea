#pragma once

#include "foundation/logging/Level.h"

#include <chrono>
#include <string>

namespace logging {

// One message on its way to the publishers, fixed when it is made.
class LogRecord {
public:
    using Clock = std::chrono::system_clock;

    LogRecord(Clock::time_point date, std::string loggerName, const Level& level, std::string message);

    Clock::time_point getDate() const { return _date; }
    // The logger field: content name and logger name as the logger built it.
    const std::string& getLoggerName() const { return _loggerName; }
    const Level& getLevel() const { return *_level; }
    const std::string& getMessage() const { return _message; }

private:
    Clock::time_point _date;
    std::string _loggerName;
    const Level* _level;
    std::string _message;
};

} // namespace logging
