#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/GameContinuedModel.h"

namespace client::general::msg {

// The server's push that a paused live game goes on.
class GameContinuedMsg : public GeneralServiceMsg {
public:
    static constexpr const char* GAME_CONTINUED_MESSAGE_TYPE = "GameContinued";
    static constexpr const char* GAME_CONTINUED_GAMEID = "GameId";

    explicit GameContinuedMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the command cannot be read.
    interfaces::general::model::GameContinuedModelPtr GetGameContinuedModel() const;
};

} // namespace client::general::msg
