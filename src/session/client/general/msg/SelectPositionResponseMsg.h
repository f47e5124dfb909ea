#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/SelectPositionResponseModel.h"

namespace client::general::msg {

// The server's answer to SelectPosition: the outcome for each position.
class SelectPositionResponseMsg : public GeneralServiceMsg {
public:
    static constexpr const char* SELECT_POSITION_RESPONSE_MESSAGE_TYPE = "SelectPositionResponse";
    static constexpr const char* SELECT_POSITION_RESPONSE_POSITION_ELEMENT = "Position";
    static constexpr const char* SELECT_POSITION_RESPONSE_ID = "Id";
    static constexpr const char* SELECT_POSITION_RESPONSE_STATUS = "Status";

    explicit SelectPositionResponseMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // Without "Position" children the record has no position list; none when the command cannot
    // be read.
    interfaces::general::model::SelectPositionResponseModelPtr getSelectPositionResponseModel() const;
};

} // namespace client::general::msg
