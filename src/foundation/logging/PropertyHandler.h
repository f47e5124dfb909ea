#pragma once

#include "foundation/logging/IPublisher.h"
#include "foundation/logging/Logger.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace logging {

// Applies one element of a logging configuration file at a time. Every bad value is reported
// at WARNING on "logging.PropertyHandler" and affects only its own setting.
class PropertyHandler {
public:
    using Text = std::optional<std::string>;
    // A publisher this handler appended, and the logger it went to.
    using Configured = std::pair<std::weak_ptr<Logger>, std::shared_ptr<IPublisher>>;

    // A `logger` element: its level and its filter, each left as it is when absent or bad.
    void handleLoggerProperties(const Text& name, const Text& level, const Text& filter);
    // A `publisher` element: a new publisher appended to the named logger, then its level and
    // formatter.
    void handlePublisherProperties(const Text& loggerName, const Text& publisherClass,
                                   const Text& formatterClass, const Text& level);

    const std::vector<Configured>& configuredPublishers() const { return _configured; }

private:
    std::vector<Configured> _configured;
};

} // namespace logging
