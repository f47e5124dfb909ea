/*
 * Takes over the name and message passed in but keeps only a pointer to the level, which must
 * therefore outlive the record.
 */
#include "foundation/logging/LogRecord.h"

namespace logging {

LogRecord::LogRecord(Clock::time_point date, std::string loggerName, const Level& level, std::string message)
    : _date(date), _loggerName(std::move(loggerName)), _level(&level), _message(std::move(message)) {}

} // namespace logging
