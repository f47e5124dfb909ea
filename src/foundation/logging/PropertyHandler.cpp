/*
 * Turns the attribute texts of a configuration element into a level and filter on the named
 * logger, or into a new publisher with its own level and formatter, and remembers the publishers
 * it added.
 */
#include "foundation/logging/PropertyHandler.h"

#include "foundation/logging/LogManager.h"
#include "foundation/logging/errors/Error.h"

namespace logging {

namespace {

const std::shared_ptr<Logger>& logger() {
    static const auto instance = Logger::getLogger("logging.PropertyHandler");
    return instance;
}

std::shared_ptr<Logger> loggerNamed(const PropertyHandler::Text& name) {
    // A missing name becomes the empty one, for which getLogger makes a new anonymous logger on
    // each call.
    return Logger::getLogger(name.value_or(""));
}

// Runs one step of applying a setting; a failure is reported and leaves the setting as it was.
template <typename Step> bool reported(Step step) {
    // Only errors::Error is caught here; an exception of another type passes on to the caller.
    try {
        step();
        return true;
    } catch (const errors::Error& error) {
        logger()->warning(error.toString());
        return false;
    }
}

} // namespace

void PropertyHandler::handleLoggerProperties(const Text& name, const Text& level, const Text& filter) {
    auto target = loggerNamed(name);
    if (level) {
        reported([&] { target->setLevel(&Level::forName(level)); });
    }
    if (filter) {
        reported([&] { target->setFilter(LogManager::createFilterByName(filter)); });
    }
}

void PropertyHandler::handlePublisherProperties(const Text& loggerName, const Text& publisherClass,
                                                const Text& formatterClass, const Text& level) {
    if (!publisherClass) {
        return;
    }
    std::shared_ptr<IPublisher> publisher;
    if (!reported([&] { publisher = LogManager::createPublisherByName(publisherClass); })) {
        return;
    }
    auto target = loggerNamed(loggerName);
    target->addPublisher(publisher);
    // Recorded before the level and formatter are tried, because the publisher stays on the logger
    // even when one of them is bad.
    _configured.emplace_back(target, publisher);
    if (level) {
        reported([&] { publisher->setLevel(&Level::forName(level)); });
    }
    if (formatterClass) {
        reported([&] { publisher->setFormatter(LogManager::createFormatterByName(formatterClass)); });
    }
}

} // namespace logging
