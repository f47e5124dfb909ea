#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"

namespace client::general::msg {

// The server's answer to a request to pause a live game; the service reads nothing of it.
class PauseGameResponseMsg : public GeneralServiceMsg {
public:
    static constexpr const char* PAUSE_GAME_RESPONSE_MESSAGE_TYPE = "PauseGameResponse";
    static constexpr const char* PAUSE_GAME_RESPONSE_GAME_ID = "GameId";

    explicit PauseGameResponseMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}
};

} // namespace client::general::msg
