#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/SessionStatusModel.h"

namespace client::general::msg {

// The server's push that ends the session.
class SessionStatusMsg : public GeneralServiceMsg {
public:
    static constexpr const char* SESSION_STATUS_MESSAGE_TYPE = "SessionStatus";
    static constexpr const char* SESSION_STATUS_STATUS = "Status";

    explicit SessionStatusMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the command cannot be read.
    interfaces::general::model::SessionStatusModelPtr getSessionStatusModel() const;
};

} // namespace client::general::msg
