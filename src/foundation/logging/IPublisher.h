#pragma once

#include "foundation/logging/IFilter.h"
#include "foundation/logging/IFormatter.h"
#include "foundation/logging/Level.h"
#include "foundation/logging/LogRecord.h"

#include <memory>

namespace logging {

// Writes records somewhere, after its own level and filter let them pass.
class IPublisher {
public:
    virtual ~IPublisher() = default;
    virtual void publish(const LogRecord& record) = 0;
    virtual void setFilter(std::shared_ptr<IFilter> filter) = 0;
    virtual std::shared_ptr<IFilter> getFilter() const = 0;
    virtual void setFormatter(std::shared_ptr<IFormatter> formatter) = 0;
    virtual std::shared_ptr<IFormatter> getFormatter() const = 0;
    // None means every level passes.
    virtual void setLevel(const Level* level) = 0;
    virtual const Level* getLevel() const = 0;
    virtual bool isLoggable(const LogRecord& record) const = 0;
};

} // namespace logging
