#pragma once

#include "session/client/game/msg/GameServiceMsg.h"
#include "session/client/interfaces/game/model/SecondaryGameEndedModel.h"

#include <memory>

namespace client::game::msg {

// Closes a secondary game once its result has been shown.
class SecondaryGameEndedMsg : public GameServiceMsg {
public:
    static constexpr const char* SECONDARY_GAME_ENDED_MESSAGE_TYPE = "SecondaryGameEnded";

    // Throws for a missing model.
    explicit SecondaryGameEndedMsg(
        const std::shared_ptr<interfaces::game::model::SecondaryGameEndedModel>& model);
};

} // namespace client::game::msg
