#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "platform/Object.h"

#include <memory>
#include <string>

// The events of the method-call service. Only "onReceivedAsync" is raised, for every call from
// the server; the others complete the service's vocabulary for the components that name them.
namespace client::interfaces::communication::event {

// A call from the server (spelled so): the method name as received and all its parameters.
class OnReceievedAsyncEvent : public client::event::BaseEvent {
public:
    static constexpr const char* RECEIVED_ASYNC = "onReceivedAsync";

    OnReceievedAsyncEvent() : BaseEvent(RECEIVED_ASYNC) {}

    // The first named parameter of that name; none without one.
    std::shared_ptr<util::model::NamedParameter> GetNamedParameter(const std::string& name) const {
        if (!params) {
            return nullptr;
        }
        for (const auto& entry : params->items()) {
            auto named = std::dynamic_pointer_cast<util::model::NamedParameter>(entry);
            if (named && named->key() == name) {
                return named;
            }
        }
        return nullptr;
    }

    std::string methodName;
    std::shared_ptr<platform::List> params;

    std::string className() const override { return "OnReceievedAsyncEvent"; }
};

class OnReceivedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* RECEIVED = "onReceived";

    OnReceivedEvent() : BaseEvent(RECEIVED) {}

    std::string methodName;
    std::shared_ptr<platform::List> params;

    std::string className() const override { return "OnReceivedEvent"; }
};

class OnSendCompletedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* SEND_COMPLETED = "onSendCompleted";

    OnSendCompletedEvent() : BaseEvent(SEND_COMPLETED) {}

    platform::ObjectPtr correlation;

    std::string className() const override { return "OnSendCompletedEvent"; }
};

class OnSendRecvCompletedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* SEND_RECV_COMPLETED = "onSendRecvCompleted";

    OnSendRecvCompletedEvent() : BaseEvent(SEND_RECV_COMPLETED) {}

    std::string data;
    platform::ObjectPtr correlation;

    std::string className() const override { return "OnSendRecvCompletedEvent"; }
};

} // namespace client::interfaces::communication::event
