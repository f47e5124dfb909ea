/*
 * Starts a reading of the logging configuration file and passes its outcome on to listeners, makes
 * filters, formatters and publishers from class names, and hands out a shared default publisher.
 * readProperties gives a new PropertyLoader the location, a new PropertyHandler and the manager
 * itself; the loader later calls back removeConfiguredPublishers and onPropertiesRead, in that
 * order, or one of the two error methods. The list of publishers a reading added is kept
 * afterwards, so that the next usable file can replace them.
 */
#include "foundation/logging/LogManager.h"

#include "foundation/logging/Logger.h"
#include "foundation/logging/PropertyLoader.h"
#include "foundation/logging/TraceOutput.h"
#include "foundation/logging/errors/Error.h"
#include "foundation/logging/util/ClassRegistry.h"
#include "foundation/logging/util/DiagnosticOutput.h"

#include <algorithm>

namespace logging {

namespace {

// The registry's result has a pointer for each kind of object, and the callers tell the kinds
// apart by testing the one they need. The name is looked up before making, so an unknown one ends
// in ClassNotFoundError.
util::ClassRegistry::Instance makeByName(const std::optional<std::string>& className) {
    if (!className) {
        throw errors::IllegalArgumentError("null");
    }
    const auto& registry = util::ClassRegistry::getInstance();
    if (!registry.holds(*className)) {
        throw errors::ClassNotFoundError(*className);
    }
    return registry.make(*className);
}

// Compares by ownership rather than by address, which works without locking even when the held
// listener is already destroyed.
bool sameListener(const std::weak_ptr<IPropertyChangeListener>& held,
                  const std::shared_ptr<IPropertyChangeListener>& listener) {
    return !held.owner_before(listener) && !listener.owner_before(held);
}

} // namespace

LogManager& LogManager::getInstance() {
    static LogManager instance;
    return instance;
}

std::shared_ptr<IFilter> LogManager::createFilterByName(const std::optional<std::string>& className) {
    auto made = makeByName(className);
    if (!made.filter) {
        throw errors::InvalidFilterError(*className);
    }
    return made.filter;
}

std::shared_ptr<IFormatter> LogManager::createFormatterByName(const std::optional<std::string>& className) {
    auto made = makeByName(className);
    if (!made.formatter) {
        throw errors::InvalidFormatterError(*className);
    }
    return made.formatter;
}

std::shared_ptr<IPublisher> LogManager::createPublisherByName(const std::optional<std::string>& className) {
    auto made = makeByName(className);
    if (!made.publisher) {
        throw errors::InvalidPublisherError(*className);
    }
    return made.publisher;
}

void LogManager::enableLogging() {
    Logger::enabled(true);
}

void LogManager::disableLogging() {
    Logger::enabled(false);
}

bool LogManager::addPropertyChangeListener(const std::shared_ptr<IPropertyChangeListener>& listener) {
    if (!listener) {
        return false;
    }
    std::erase_if(_listeners, [](const auto& held) { return held.expired(); });
    if (std::any_of(_listeners.begin(), _listeners.end(),
                    [&](const auto& held) { return sameListener(held, listener); })) {
        return false;
    }
    _listeners.push_back(listener);
    return true;
}

bool LogManager::removePropertyChangeListener(const std::shared_ptr<IPropertyChangeListener>& listener) {
    auto found = std::find_if(_listeners.begin(), _listeners.end(),
                              [&](const auto& held) { return sameListener(held, listener); });
    if (!listener || found == _listeners.end()) {
        return false;
    }
    _listeners.erase(found);
    return true;
}

std::shared_ptr<IPublisher> LogManager::getDefaultPublisher() {
    if (!_defaultPublisher) {
        _defaultPublisher = std::make_shared<TraceOutput>();
    }
    return _defaultPublisher;
}

void LogManager::readProperties(const std::string& location) {
    util::DiagnosticOutput::writeLine("------ Loggerr: ");
    // The loader and handler log under "logging.PropertyLoader" and "logging.PropertyHandler",
    // which inherit this level while they have none of their own, so it is set before read logs
    // its first message.
    Logger::getLogger("logging")->setLevel(&Level::FINEST);
    // A reading still open is abandoned; the one kept from before has ended and is let go here.
    _reader = std::make_shared<PropertyLoader>();
    // A new handler starts with an empty list, so it ends up naming only this reading's
    // publishers.
    _handler = std::make_shared<PropertyHandler>();
    _reader->read(location, _handler, *this);
}

void LogManager::removeConfiguredPublishers() {
    for (const auto& [logger, publisher] : _configuredPublishers) {
        // The logger is held weakly and may be gone, as an anonymous one can be, since the table
        // does not keep it.
        if (auto target = logger.lock()) {
            target->removePublisher(publisher);
        }
    }
    _configuredPublishers.clear();
}

void LogManager::onIOError(const platform::events::EventPtr& event) {
    for (const auto& listener : liveListeners()) {
        listener->onPropertyReadingError(event);
    }
}

void LogManager::onSecurityError(const platform::events::EventPtr& event) {
    for (const auto& listener : liveListeners()) {
        listener->onPropertySecurityError(event);
    }
}

void LogManager::onPropertiesRead() {
    if (_handler) {
        // The loader has called removeConfiguredPublishers before applying the file, so the old
        // publishers are already off their loggers when this list replaces theirs.
        _configuredPublishers = _handler->configuredPublishers();
    }
    for (const auto& listener : liveListeners()) {
        listener->onPropertyRead(events::PropertyChangeEvent(*this));
    }
}

std::vector<std::shared_ptr<IPropertyChangeListener>> LogManager::liveListeners() {
    // A snapshot, so that a listener may remove itself or others while being told.
    std::vector<std::shared_ptr<IPropertyChangeListener>> live;
    for (const auto& held : _listeners) {
        // The locked pointer keeps the listener alive until the round of calls ends; one that is
        // removed meanwhile is still told this time.
        if (auto listener = held.lock()) {
            live.push_back(std::move(listener));
        }
    }
    return live;
}

} // namespace logging
