#pragma once

#include "client/event/BaseEvent.h"

#include <memory>
#include <string>

namespace client::interfaces::event {

// A content reports its configuration finished, or a game start that cannot be configured is
// reported with "configurationERROR".
class ContentConfiguredEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* CONTENT_CONFIGURED = "contentIsConfigured";
    static constexpr const char* GAMEINFO_CONFIGURED = "gameInfoIsConfigured";
    static constexpr const char* GAMETYPE_CONFIGURED = "gameTypeIsConfigured";
    static constexpr const char* CONFIGURATION_OK = "configurationOK";
    static constexpr const char* CONFIGURATION_ERROR = "configurationERROR";

    explicit ContentConfiguredEvent(std::string status = CONFIGURATION_OK)
        : BaseEvent(CONTENT_CONFIGURED), _status(std::move(status)) {}

    const std::string& ConfigurationStatus() const { return _status; }

    std::string className() const override { return "ContentConfiguredEvent"; }

private:
    std::string _status;
};

} // namespace client::interfaces::event
