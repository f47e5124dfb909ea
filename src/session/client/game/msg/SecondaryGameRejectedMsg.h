#pragma once

#include "session/client/game/msg/GameServiceMsg.h"
#include "session/client/interfaces/game/model/SecondaryGameRejectedModel.h"

#include <memory>

namespace client::game::msg {

// Declines an offered secondary game.
class SecondaryGameRejectedMsg : public GameServiceMsg {
public:
    static constexpr const char* SECONDARY_GAME_REJECTED_TYPE = "SecondaryGameRejected";

    // Throws for a missing model.
    explicit SecondaryGameRejectedMsg(
        const std::shared_ptr<interfaces::game::model::SecondaryGameRejectedModel>& model);
};

} // namespace client::game::msg
