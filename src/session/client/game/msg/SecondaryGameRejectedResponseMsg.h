#pragma once

#include "session/client/game/msg/GameParamsMsg.h"
#include "session/client/interfaces/game/model/SecondaryGameRejectedResponseModel.h"

#include <memory>

namespace client::game::msg {

// The answer to a declined secondary game. Unlike its sister answers it keeps every parameter
// as named text, and the offers that come with it as named entries after them.
class SecondaryGameRejectedResponseMsg : public GameParamsMsg {
public:
    static constexpr const char* SECONDARY_GAME_REJECTED_RESPONSE_MESSAGE_TYPE =
        "SecondaryGameRejectedResponse";

    explicit SecondaryGameRejectedResponseMsg(const platform::xml::Node& command);

    // None when the answer cannot be read.
    std::shared_ptr<interfaces::game::model::SecondaryGameRejectedResponseModel>
    getSecondaryGameRejectedResponsModel() const;
};

} // namespace client::game::msg
