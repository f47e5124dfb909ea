#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/GameFinishedModel.h"

namespace client::general::msg {

// The server's push that a live game has finished.
class GameFinishedMsg : public GeneralServiceMsg {
public:
    static constexpr const char* GAME_FINISHED_MESSAGE_TYPE = "GameFinished";
    static constexpr const char* GAME_FINISHED_GAME_ID = "GameId";

    explicit GameFinishedMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the command cannot be read.
    interfaces::general::model::GameFinishedModelPtr getGameFinishedModel() const;
};

} // namespace client::general::msg
