#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/GameVoidedModel.h"

namespace client::general::msg {

// The server's push that a live game was voided.
class GameVoidedMsg : public GeneralServiceMsg {
public:
    static constexpr const char* GAME_VOIDED_MESSAGE_TYPE = "GameVoided";
    static constexpr const char* GAME_VOIDED_GAMEID = "GameId";
    static constexpr const char* GAME_VOIDED_REASON = "ReasonType";

    explicit GameVoidedMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the command cannot be read.
    interfaces::general::model::GameVoidedModelPtr GetGameVoidedModel() const;
};

} // namespace client::general::msg
