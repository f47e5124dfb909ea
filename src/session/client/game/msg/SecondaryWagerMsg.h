#pragma once

#include "session/client/game/msg/GameParamsMsg.h"
#include "session/client/interfaces/game/model/SecondaryWagerModel.h"

#include <memory>

namespace client::game::msg {

// A stake on an offered secondary game; the parameters carry the player's choice.
class SecondaryWagerMsg : public GameParamsMsg {
public:
    static constexpr const char* SECONDARY_WAGER_MESSAGE_TYPE = "SecondaryWager";

    // Throws for a missing model or parameters that have no wire form.
    explicit SecondaryWagerMsg(const std::shared_ptr<interfaces::game::model::SecondaryWagerModel>& model);
};

} // namespace client::game::msg
