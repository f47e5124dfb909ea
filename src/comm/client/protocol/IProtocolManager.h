#pragma once

#include "comm/client/interfaces/util/protocol/IMessage.h"
#include "platform/xml/Node.h"

namespace client::protocol {

// Turns one received command element into its service's message object.
class IProtocolManager {
public:
    virtual ~IProtocolManager() = default;

    // None when the command is unknown or refused.
    virtual interfaces::util::protocol::IMessagePtr parseMessage(const platform::xml::Node& command) = 0;
};

} // namespace client::protocol
