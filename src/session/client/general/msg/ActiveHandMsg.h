#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/ActiveHandModel.h"

namespace client::general::msg {

// The server's push of the hand in play.
class ActiveHandMsg : public GeneralServiceMsg {
public:
    static constexpr const char* ACTIVE_HAND_MESSAGE_TYPE = "ActiveHand";
    static constexpr const char* ACTIVE_HAND_GAME_ID = "GameId";
    static constexpr const char* ACTIVE_HAND_HAND = "Hand";

    explicit ActiveHandMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}
    // The push written as a "Request".
    explicit ActiveHandMsg(const interfaces::general::model::ActiveHandModel& record);

    interfaces::general::model::ActiveHandModelPtr getActiveHandModel() const;
};

} // namespace client::general::msg
