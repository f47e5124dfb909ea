#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"

#include <memory>
#include <string>

namespace client::transport::dispatcher {

// One registration of the dispatcher.
struct MessageHandlerWrapper {
    std::shared_ptr<interfaces::transport::msg::IMessageHandler> messageHandler;
    // True: the handler receives the whole message.
    bool internalBatchProcessing = false;
    std::string serviceId;

    std::string toString() const;
};

} // namespace client::transport::dispatcher
