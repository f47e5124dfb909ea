#pragma once

#include "session/client/game/msg/GameServiceMsg.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedModel.h"

#include <memory>

namespace client::game::msg {

// Closes a primary game: "GameId" before the command attributes, then the parameters when
// there are any.
class PrimaryGameEndedMsg : public GameServiceMsg {
public:
    static constexpr const char* PRIMARY_GAME_ENDED_MESSAGE_TYPE = "PrimaryGameEnded";

    // Throws for a missing model or parameters that have no wire form.
    explicit PrimaryGameEndedMsg(
        const std::shared_ptr<interfaces::game::model::PrimaryGameEndedModel>& model);
};

} // namespace client::game::msg
