/*
 * Loads the configuration file, parses it and walks its 'logging', 'logger' and 'publisher'
 * elements, handing their attributes to the PropertyHandler. read only sets up the load; the
 * outcome arrives in loaded or failed. From there the manager is told through onPropertiesRead,
 * onIOError or onSecurityError. Elements that do not belong are warned about and skipped, while a
 * file without a usable root changes no logger's settings.
 */
#include "foundation/logging/PropertyLoader.h"

#include "foundation/logging/LogManager.h"
#include "foundation/logging/Logger.h"
#include "platform/load/TextLoader.h"
#include "platform/net/ErrorEvent.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlParser.h"

namespace logging {

namespace {

const std::shared_ptr<Logger>& logger() {
    static const auto instance = Logger::getLogger("logging.PropertyLoader");
    return instance;
}

// A text child has no name; the warnings call it "null".
std::string nameOf(const platform::xml::Node& node) {
    return node.isElement() ? node.name() : "null";
}

} // namespace

PropertyLoader::PropertyLoader() = default;

PropertyLoader::~PropertyLoader() = default;

void PropertyLoader::read(const std::string& location, std::shared_ptr<PropertyHandler> handler,
                          LogManager& manager) {
    _location = location;
    _handler = std::move(handler);
    _manager = &manager;
    logger()->info("Start loading logging properties from '" + location + "'");
    _loader = std::make_shared<platform::load::TextLoader>();
    // All three outcomes are subscribed to before load starts, so none can be missed. The handlers
    // capture this, so the subscriptions must not outlive this object.
    _subscriptions.add(*_loader, platform::load::TextLoader::COMPLETE,
                       [this](const platform::events::EventPtr&) { loaded(_loader->data()); });
    _subscriptions.add(*_loader, platform::net::ErrorEvent::IO_ERROR,
                       [this](const platform::events::EventPtr& event) { failed(event, false); });
    _subscriptions.add(*_loader, platform::net::ErrorEvent::SECURITY_ERROR,
                       [this](const platform::events::EventPtr& event) { failed(event, true); });
    _loader->load(platform::net::UrlRequest(location));
}

void PropertyLoader::failed(const platform::events::EventPtr& event, bool securityError) {
    if (securityError) {
        logger()->warning("SecurityError: Cannot access the file '" + _location +
                          "' -> no logging properties loaded.");
        _manager->onSecurityError(event);
    } else {
        logger()->warning("IOError: The file '" + _location +
                          "' does not exist -> no logging properties loaded.");
        _manager->onIOError(event);
    }
}

void PropertyLoader::loaded(const std::string& text) {
    std::optional<platform::xml::Node> root;
    try {
        root = platform::xml::XmlParser::parse(text);
    } catch (const platform::xml::XmlError& error) {
        logger()->warning(error.what());
        unusable(std::string("The logging properties do not parse: ") + error.what());
        return;
    }
    // Tested before the root's name, since a text root has none and would be warned about as
    // 'null'. npos also comes back for a text of no characters.
    if (root->isText() && root->text().find_first_not_of(" \t\r\n") == std::string::npos) {
        unusable("The logging properties file '" + _location + "' is empty");
        return;
    }
    if (nameOf(*root) != LOGGING) {
        logger()->warning("Invalid root node '" + nameOf(*root) + "' found -> 'logging' expected instead.");
        unusable("The logging properties file '" + _location + "' has no 'logging' root");
        return;
    }
    // Reached only with a usable root, so a bad file leaves the earlier publishers at work. The
    // old ones must go before apply adds the new; levels and filters set by an earlier reading
    // stay unless this file sets them again.
    _manager->removeConfiguredPublishers();
    apply(*root);
    _manager->onPropertiesRead();
}

void PropertyLoader::apply(const platform::xml::Node& root) {
    // Only the exact text "false" acts; an absent or other value leaves the switch as it is.
    if (root.attribute("enabled") == "false") {
        // Logged before the switch is turned off, as log drops messages afterwards.
        logger()->info("Logging will be disabled.");
        _manager->disableLogging();
    }
    for (const auto& child : root.children()) {
        if (nameOf(child) == LOGGER) {
            applyLogger(child);
        } else {
            logger()->warning("Invalid child node '" + nameOf(child) +
                              "' found -> 'logger' expected instead.");
        }
    }
}

void PropertyLoader::applyLogger(const platform::xml::Node& element) {
    const auto name = element.attribute("name");
    _handler->handleLoggerProperties(name, element.attribute("level"), element.attribute("filter"));
    for (const auto& child : element.children()) {
        if (nameOf(child) == PUBLISHER) {
            // The publisher's class comes from its own 'name' attribute, while the logger's name
            // is that of the enclosing element.
            _handler->handlePublisherProperties(name, child.attribute("name"), child.attribute("formatter"),
                                                child.attribute("level"));
        } else {
            logger()->warning("Invalid child node '" + nameOf(child) +
                              "' found -> 'publisher' expected instead.");
        }
    }
}

// Sends a file that loaded but cannot be used down the same path as a failed load, with an event
// made here because the load itself ended without an error.
void PropertyLoader::unusable(const std::string& reason) {
    _manager->onIOError(
        std::make_shared<platform::net::ErrorEvent>(platform::net::ErrorEvent::IO_ERROR, reason));
}

} // namespace logging
