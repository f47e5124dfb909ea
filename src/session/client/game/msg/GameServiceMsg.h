#pragma once

#include "session/client/session/ServiceCommandMsg.h"

#include <optional>

namespace client::game::msg {

// The base of every message of the game-round service, under its "GameServices" element. Every
// command of the service is of group 0.
class GameServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* GAME_SERVICE_MESSAGE_TYPE = "GameServices";

    // A received command is copied under "GameServices".
    explicit GameServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt)
        : ServiceCommandMsg(GAME_SERVICE_MESSAGE_TYPE, command) {}

    platform::xml::Node getGameServiceMessage() const { return serviceElement(); }
};

} // namespace client::game::msg
