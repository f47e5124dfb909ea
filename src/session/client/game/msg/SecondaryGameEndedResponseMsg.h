#pragma once

#include "session/client/game/msg/GameParamsMsg.h"
#include "session/client/interfaces/game/model/SecondaryGameEndedResponseModel.h"

#include <memory>

namespace client::game::msg {

// The answer to the end of a secondary game.
class SecondaryGameEndedResponseMsg : public GameParamsMsg {
public:
    static constexpr const char* SECONDARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE = "SecondaryGameEndedResponse";

    explicit SecondaryGameEndedResponseMsg(const platform::xml::Node& command);

    // None when the answer cannot be read.
    std::shared_ptr<interfaces::game::model::SecondaryGameEndedResponseModel>
    getSecondaryGameEndedResponseModel() const;
};

} // namespace client::game::msg
