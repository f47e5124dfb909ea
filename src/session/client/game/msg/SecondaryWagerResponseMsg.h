#pragma once

#include "session/client/game/msg/GameParamsMsg.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"

#include <memory>

namespace client::game::msg {

// The result of a secondary wager.
class SecondaryWagerResponseMsg : public GameParamsMsg {
public:
    static constexpr const char* SECONDARY_WAGER_RESPONSE_MESSAGE_TYPE = "SecondaryWagerResponse";

    explicit SecondaryWagerResponseMsg(const platform::xml::Node& command);

    // None when the answer cannot be read.
    std::shared_ptr<interfaces::game::model::SecondaryWagerResponseModel>
    getSecondaryWagerResponseModel() const;
};

} // namespace client::game::msg
