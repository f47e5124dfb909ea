#pragma once

#include "foundation/logging/LogRecord.h"

#include <string>

namespace logging {

// Turns a record into one line of text.
class IFormatter {
public:
    virtual ~IFormatter() = default;
    virtual std::string format(const LogRecord& record) const = 0;
};

} // namespace logging
