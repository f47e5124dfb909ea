#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <memory>
#include <string>

namespace client::interfaces::general::event {

// Raised by a game's content on its root clip once its configuration is complete; the host then
// shows the content, or an error popup for a failed configuration.
class ContentConfiguredEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* CONTENT_CONFIGURED = "contentIsConfigured";
    // Type texts of configuration steps that nothing raises.
    static constexpr const char* GAMEINFO_CONFIGURED = "gameInfoIsConfigured";
    static constexpr const char* GAMETYPE_CONFIGURED = "gameTypeIsConfigured";

    static constexpr const char* CONFIGURATION_OK = "configurationOK";
    static constexpr const char* CONFIGURATION_ERROR = "configurationERROR";

    explicit ContentConfiguredEvent(const std::string& type = CONTENT_CONFIGURED) : BaseEvent(type) {}

    const std::string& ConfigurationStatus() const { return _configurationStatus; }
    void ConfigurationStatus(std::string value) { _configurationStatus = std::move(value); }

    std::shared_ptr<ContentConfiguredEvent> clone() const {
        auto copy = std::make_shared<ContentConfiguredEvent>(type());
        copy->ConfigurationStatus(_configurationStatus);
        return copy;
    }

    std::string className() const override { return "ContentConfiguredEvent"; }

private:
    std::string _configurationStatus = CONFIGURATION_OK;
};

} // namespace client::interfaces::general::event
