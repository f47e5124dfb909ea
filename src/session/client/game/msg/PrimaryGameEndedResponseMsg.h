#pragma once

#include "session/client/game/msg/GameParamsMsg.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedResponseModel.h"

#include <memory>

namespace client::game::msg {

// The server's answer to the end of a primary game.
class PrimaryGameEndedResponseMsg : public GameParamsMsg {
public:
    static constexpr const char* PRIMARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE = "PrimaryGameEndedResponse";

    explicit PrimaryGameEndedResponseMsg(const platform::xml::Node& command);

    // None when the answer cannot be read.
    std::shared_ptr<interfaces::game::model::PrimaryGameEndedResponseModel>
    getPrimaryGameEndedResponseModel() const;
};

} // namespace client::game::msg
