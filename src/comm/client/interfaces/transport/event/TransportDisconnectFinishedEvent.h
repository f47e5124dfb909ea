#pragma once

#include "foundation/client/event/BaseEvent.h"

namespace client::interfaces::transport::event {

// The first transport of the process gave up without ever connecting; the transport type is now HTTP.
class TransportDisconnectFinishedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* DISCONNECT_FINISHED = "onDisconnectFinished";

    TransportDisconnectFinishedEvent() : BaseEvent(DISCONNECT_FINISHED) {}

    std::string className() const override { return "TransportDisconnectFinishedEvent"; }
};

} // namespace client::interfaces::transport::event
