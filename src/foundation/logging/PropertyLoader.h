#pragma once

#include "foundation/logging/PropertyHandler.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform::load {
class TextLoader;
}
namespace platform::xml {
class Node;
}

namespace logging {

class LogManager;

// Reads a logging configuration file through the platform's loader and applies it element by
// element through a PropertyHandler. Misplaced elements are reported at WARNING on
// "logging.PropertyLoader". The end of every reading is told to the manager exactly once.
class PropertyLoader {
public:
    static constexpr const char* LOGGING = "logging";
    static constexpr const char* LOGGER = "logger";
    static constexpr const char* PUBLISHER = "publisher";

    PropertyLoader();
    ~PropertyLoader();
    PropertyLoader(const PropertyLoader&) = delete;
    PropertyLoader& operator=(const PropertyLoader&) = delete;

    // Starts loading and returns; the end comes later as onPropertiesRead, onIOError or
    // onSecurityError of the manager. A text that is not a usable logging file ends in onIOError.
    void read(const std::string& location, std::shared_ptr<PropertyHandler> handler, LogManager& manager);

private:
    void loaded(const std::string& text);
    void failed(const platform::events::EventPtr& event, bool securityError);
    void apply(const platform::xml::Node& root);
    void applyLogger(const platform::xml::Node& element);
    void unusable(const std::string& reason);

    std::shared_ptr<platform::load::TextLoader> _loader;
    platform::events::Subscriptions _subscriptions;
    std::shared_ptr<PropertyHandler> _handler;
    LogManager* _manager = nullptr;
    std::string _location;
};

} // namespace logging
