#pragma once

#include "foundation/logging/LogRecord.h"

namespace logging {

// Decides whether a record goes on.
class IFilter {
public:
    virtual ~IFilter() = default;
    virtual bool isLoggable(const LogRecord& record) const = 0;
};

} // namespace logging
