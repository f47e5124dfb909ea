/*
 * Defines the event that OCSocket raises when a flush fails; it carries no reason, so a listener
 * has only its type to report.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"

namespace client::transport::socket {

// A write on the socket failed.
class OCSocketErrorEvent : public client::event::BaseEvent {
public:
    static constexpr const char* SEND_ON_INVALID_SOCKET = "SendOnInvalidSocket";

    OCSocketErrorEvent() : BaseEvent(SEND_ON_INVALID_SOCKET) {}

    std::string className() const override { return "OCSocketErrorEvent"; }
};

} // namespace client::transport::socket
