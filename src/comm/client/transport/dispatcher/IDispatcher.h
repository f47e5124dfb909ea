#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "platform/Object.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace client::transport::dispatcher {

// Hands each command of an incoming message to the service registered for its service element.
class IDispatcher : public virtual platform::events::EventDispatcher {
public:
    // request: during a restore replay the typed request the stored answer belongs to.
    virtual void DispatchMessage(const std::string& message,
                                 const platform::ObjectPtr& request = nullptr) = 0;
    // A later registration of the same id replaces the earlier one. A batch handler receives
    // the whole message once per service element of its name.
    virtual void registerService(const std::string& serviceId,
                                 const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler,
                                 bool internalBatchProcessing) = 0;
};

} // namespace client::transport::dispatcher
