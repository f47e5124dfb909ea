#pragma once

#include "comm/client/interfaces/util/protocol/IMessage.h"

#include <memory>

namespace client::interfaces::transport::msg {

// A protocol service's answer to one incoming command: what it parsed and whether it acted on it.
class MessageHandlerInfo {
public:
    MessageHandlerInfo();

    // None when the service could not parse the command.
    const util::protocol::IMessagePtr& message() const;
    void message(util::protocol::IMessagePtr message);
    bool handled() const;
    void handled(bool handled);

private:
    util::protocol::IMessagePtr _message;
    bool _handled = false;
};

using MessageHandlerInfoPtr = std::shared_ptr<MessageHandlerInfo>;

} // namespace client::interfaces::transport::msg
