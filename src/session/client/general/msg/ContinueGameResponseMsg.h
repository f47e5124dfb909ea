#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"

namespace client::general::msg {

// The server's answer to a request to continue a live game; the service reads nothing of it.
class ContinueGameResponseMsg : public GeneralServiceMsg {
public:
    static constexpr const char* CONTINUE_GAME_RESPONSE_MESSAGE_TYPE = "ContinueGameResponse";
    static constexpr const char* CONTINUE_GAME_RESPONSE_GAME_ID = "GameId";

    explicit ContinueGameResponseMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}
};

} // namespace client::general::msg
