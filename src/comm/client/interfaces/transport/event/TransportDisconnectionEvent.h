/*
 * Defines an event whose type is fixed at construction, so listeners register under DISCONNECT; it
 * adds no reason or other data of its own.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"

namespace client::interfaces::transport::event {

// An established connection was given up.
class TransportDisconnectionEvent : public client::event::BaseEvent {
public:
    static constexpr const char* DISCONNECT = "onDisconnection";

    TransportDisconnectionEvent() : BaseEvent(DISCONNECT) {}

    std::string className() const override { return "TransportDisconnectionEvent"; }
};

} // namespace client::interfaces::transport::event
