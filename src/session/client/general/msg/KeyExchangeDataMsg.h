#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"

namespace client::general::msg {

// A received step of the key agreement. The service works on its typed record; this class only
// lets the command through the protocol manager.
class KeyExchangeDataMsg : public GeneralServiceMsg {
public:
    static constexpr const char* KEY_EXCHANGE_DATA_MESSAGE_TYPE = "KeyExchangeData";

    explicit KeyExchangeDataMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    double getGroupId() const override { return MESSAGE_GROUP_ID_KEY_EXCHANGE_DATA; }
};

} // namespace client::general::msg
