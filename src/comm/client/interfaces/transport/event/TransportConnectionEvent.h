/*
 * Defines an event whose type is fixed at construction, so listeners register under CONNECT; the
 * class adds no data of its own.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"

namespace client::interfaces::transport::event {

// The connection is usable.
class TransportConnectionEvent : public client::event::BaseEvent {
public:
    static constexpr const char* CONNECT = "onConnection";

    TransportConnectionEvent() : BaseEvent(CONNECT) {}

    std::string className() const override { return "TransportConnectionEvent"; }
};

} // namespace client::interfaces::transport::event
