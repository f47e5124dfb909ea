#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"

namespace client::general::msg {

// The server's answer to a request to void a live game; the service reads nothing of it.
class VoidGameResponseMsg : public GeneralServiceMsg {
public:
    static constexpr const char* VOID_GAME_RESPONSE_MESSAGE_TYPE = "VoidGameResponse";
    static constexpr const char* VOID_GAME_RESPONSE_GAME_ID = "GameId";

    explicit VoidGameResponseMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}
};

} // namespace client::general::msg
