#pragma once

#include "session/client/game/msg/GameServiceMsg.h"

namespace client::game::msg {

// The server's push that the game is idle; nothing of it is read.
class GameIdleMsg : public GameServiceMsg {
public:
    static constexpr const char* GAME_IDLE_MESSAGE_TYPE = "GameIdle";

    explicit GameIdleMsg(const platform::xml::Node& command) : GameServiceMsg(command) {}
};

} // namespace client::game::msg
