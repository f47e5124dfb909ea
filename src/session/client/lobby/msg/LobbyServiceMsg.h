#pragma once

#include "session/client/session/ServiceCommandMsg.h"

#include <optional>
#include <string>

namespace client::lobby::msg {

// The base of every message of the lobby service, under its "LobbyServices" element. Every
// command of the service is of group 0.
class LobbyServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* LOBBY_SERVICE_MESSAGE_TYPE = "LobbyServices";

    // A received command is copied under "LobbyServices".
    explicit LobbyServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt)
        : ServiceCommandMsg(LOBBY_SERVICE_MESSAGE_TYPE, command) {}

    platform::xml::Node getLobbyServiceMessage() const { return serviceElement(); }
};

// The attribute names of content records.
struct ContentInfoMsg {
    static constexpr const char* CONTENT_INFO_MESSAGE_TYPE = "ContentInfo";
    static constexpr const char* CONTENT_INFO_ID = "ContentId";
    static constexpr const char* CONFIGURED_CONTENT_INFO_ID = "ConfiguredContentId";
    static constexpr const char* CONTENT_INFO_NAME = "Name";
    static constexpr const char* CONTENT_INFO_DESCRIPTION = "Description";
    static constexpr const char* CONTENT_INFO_GAME_TYPE_ID = "GameTypeId";
};

} // namespace client::lobby::msg
