#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/GamePausedModel.h"

namespace client::general::msg {

// The server's push that a live game is paused.
class GamePausedMsg : public GeneralServiceMsg {
public:
    static constexpr const char* GAME_PAUSED_MESSAGE_TYPE = "GamePaused";
    static constexpr const char* GAME_PAUSED_GAMEID = "GameId";
    static constexpr const char* GAME_PAUSED_PAUSE_TYPE = "Type";

    explicit GamePausedMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the command cannot be read.
    interfaces::general::model::GamePausedModelPtr GetGamePausedModel() const;
};

} // namespace client::general::msg
