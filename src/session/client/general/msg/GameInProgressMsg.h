#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/GameInProgressModel.h"

namespace client::general::msg {

// The server's push that a live game is in progress.
class GameInProgressMsg : public GeneralServiceMsg {
public:
    static constexpr const char* GAME_IN_PROGRESS_MESSAGE_TYPE = "GameInProgress";
    static constexpr const char* GAME_IN_PROGRESS_GAMEID = "GameId";

    explicit GameInProgressMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the command cannot be read.
    interfaces::general::model::GameInProgressModelPtr GetGameInProgressModel() const;
};

} // namespace client::general::msg
