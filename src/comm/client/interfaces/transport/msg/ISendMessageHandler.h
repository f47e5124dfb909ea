#pragma once

#include "comm/client/interfaces/util/protocol/IMessage.h"

#include <memory>

namespace client::interfaces::models {
class Message;
}

namespace client::interfaces::transport {
class ITransportServices;
}

namespace client::interfaces::transport::msg {

// Hears of every send of a transport and of its lost links: the command queue.
class ISendMessageHandler {
public:
    virtual ~ISendMessageHandler() = default;

    // Before the payload is built, also while the connection is down.
    virtual void onSendMessage(const std::shared_ptr<ITransportServices>& transport,
                               const util::protocol::IMessagePtr& message,
                               const std::shared_ptr<models::Message>& record) = 0;
    virtual void onDisconnectedEvent(const std::shared_ptr<ITransportServices>& transport) = 0;
};

} // namespace client::interfaces::transport::msg
