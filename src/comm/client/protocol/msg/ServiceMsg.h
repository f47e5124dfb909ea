#pragma once

#include "comm/client/interfaces/util/protocol/IServiceMsg.h"
#include "comm/client/protocol/msg/Message.h"

#include <string>

namespace client::protocol::msg {

// The base of each service's message classes; the service bases fill in the two hooks.
class ServiceMsg : public Message, public interfaces::util::protocol::IServiceMsg {
public:
    void addCommandIdAndType(platform::xml::Node /*command*/, const std::string& /*commandType*/) override {}
    void addCommandToServiceMessage(platform::xml::Node /*command*/) override {}
};

} // namespace client::protocol::msg
