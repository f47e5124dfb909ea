#pragma once

#include "foundation/logging/IFilter.h"
#include "foundation/logging/IFormatter.h"
#include "foundation/logging/IPropertyChangeListener.h"
#include "foundation/logging/IPublisher.h"
#include "foundation/logging/PropertyHandler.h"
#include "platform/events/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace logging {

class PropertyLoader;

// The process's one log manager: the default publisher, the logging switch, the reading of the
// logging configuration file and the listeners told when a reading ends.
class LogManager {
public:
    static LogManager& getInstance();

    // A new object of the named class from the class registry; throws IllegalArgumentError for
    // no name, ClassNotFoundError for an unknown one, and the Invalid...Error of the kind asked
    // for when the class is of another kind.
    static std::shared_ptr<IFilter> createFilterByName(const std::optional<std::string>& className);
    static std::shared_ptr<IFormatter> createFormatterByName(const std::optional<std::string>& className);
    static std::shared_ptr<IPublisher> createPublisherByName(const std::optional<std::string>& className);

    void enableLogging();
    void disableLogging();

    // Listeners are held weakly, so one that is destroyed without removing itself is skipped.
    bool addPropertyChangeListener(const std::shared_ptr<IPropertyChangeListener>& listener);
    bool removePropertyChangeListener(const std::shared_ptr<IPropertyChangeListener>& listener);

    // A TraceOutput with a DefaultFormatter, made on the first call and kept.
    std::shared_ptr<IPublisher> getDefaultPublisher();

    // Writes "------ Loggerr: ", sets "logging" to FINEST and starts reading the configuration
    // file at the location (a path or an address); returns at once, and the listeners are told
    // later how the reading ended.
    void readProperties(const std::string& location);

    // Abandons a reading still open, so that its load ends while the loop that runs it exists.
    void closeReading() { _reader.reset(); }
    // Each tells every listener once, in order of registration, how a reading ended.
    void onIOError(const platform::events::EventPtr& event);
    void onSecurityError(const platform::events::EventPtr& event);
    void onPropertiesRead();
    // Takes back the publishers that the last applied reading added, before a new file is
    // applied, so that readings replace their publishers instead of piling them up.
    void removeConfiguredPublishers();

    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

private:
    LogManager() = default;
    std::vector<std::shared_ptr<IPropertyChangeListener>> liveListeners();

    std::vector<std::weak_ptr<IPropertyChangeListener>> _listeners;
    std::shared_ptr<IPublisher> _defaultPublisher;
    std::shared_ptr<PropertyLoader> _reader;
    std::shared_ptr<PropertyHandler> _handler;
    std::vector<PropertyHandler::Configured> _configuredPublishers;
};

} // namespace logging
