#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"

namespace client::general::msg {

// The request for the state of the game; nothing besides the command attributes.
class GetGameStateMsg : public GeneralServiceMsg {
public:
    static constexpr const char* GET_GAME_STATE_MESSAGE_TYPE = "GetGameState";

    GetGameStateMsg() { addCommandIdAndType(newCommand(GET_GAME_STATE_MESSAGE_TYPE), MESSAGE_TYPE_REQUEST); }
};

} // namespace client::general::msg
