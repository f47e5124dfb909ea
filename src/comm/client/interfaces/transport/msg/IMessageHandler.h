#pragma once

#include "comm/client/interfaces/transport/msg/MessageHandlerInfo.h"
#include "platform/Object.h"
#include "platform/xml/Node.h"

namespace client::interfaces::transport::msg {

// A protocol service as the dispatcher sees it.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    // command: one command element, or the whole message root for a batch handler.
    // record: the command's typed record, none when the mapping failed and for a batch handler.
    // request: during a restore replay the typed request the stored answer belongs to.
    virtual MessageHandlerInfoPtr handleMessage(const platform::xml::Node& command,
                                                const platform::ObjectPtr& record,
                                                const platform::ObjectPtr& request) = 0;
};

} // namespace client::interfaces::transport::msg
