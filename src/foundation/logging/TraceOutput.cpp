/*
 * Takes a record through the level check, the filter and the formatter, then hands the text to the
 * shared diagnostic output.
 */
#include "foundation/logging/TraceOutput.h"

#include "foundation/logging/DefaultFormatter.h"
#include "foundation/logging/util/DiagnosticOutput.h"

namespace logging {

TraceOutput::TraceOutput() : _formatter(std::make_shared<DefaultFormatter>()) {}

void TraceOutput::publish(const LogRecord& record) {
    if (isLoggable(record) && _formatter) {
        util::DiagnosticOutput::writeLine(_formatter->format(record));
    }
}

bool TraceOutput::isLoggable(const LogRecord& record) const {
    // The level is a minimum: a record of equal value passes, and without a level every value
    // does.
    if (_level && _level->valueOf() > record.getLevel().valueOf()) {
        return false;
    }
    return !_filter || _filter->isLoggable(record);
}

std::string TraceOutput::toString() const {
    return std::string("[object ") + CLASS_NAME + "]";
}

} // namespace logging
