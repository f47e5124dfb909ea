#pragma once

#include "comm/client/interfaces/util/protocol/IMessage.h"

#include <string>

namespace client::interfaces::util::protocol {

// The two hooks through which a service's message classes place their command in the envelope.
class IServiceMsg : public virtual IMessage {
public:
    // Stamps the command with a new CommandId, the type and CommandRetry "0", and places it.
    virtual void addCommandIdAndType(platform::xml::Node command, const std::string& commandType) = 0;
    virtual void addCommandToServiceMessage(platform::xml::Node command) = 0;
};

} // namespace client::interfaces::util::protocol
