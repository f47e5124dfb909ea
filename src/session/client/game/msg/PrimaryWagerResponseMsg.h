#pragma once

#include "session/client/game/msg/GameParamsMsg.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

#include <memory>

namespace client::game::msg {

// The server's answer to a wager.
class PrimaryWagerResponseMsg : public GameParamsMsg {
public:
    static constexpr const char* PRIMARY_WAGER_RESPONSE_MESSAGE_TYPE = "PrimaryWagerResponse";

    explicit PrimaryWagerResponseMsg(const platform::xml::Node& command);

    // None when the answer cannot be read.
    std::shared_ptr<interfaces::game::model::PrimaryWagerResponseModel> getPrimaryWagerResponseModel() const;
};

} // namespace client::game::msg
