#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

namespace client::general::msg {

// The request for the game configuration, with one "Parameter" child per given parameter.
class GetGameConfigurationMsg : public GeneralServiceMsg {
public:
    static constexpr const char* GET_GAME_CONFIGURATION_MESSAGE_TYPE = "GetGameConfiguration";

    // Throws for a parameter without a value.
    explicit GetGameConfigurationMsg(const interfaces::general::model::GenericParamsModelPtr& params);
};

} // namespace client::general::msg
