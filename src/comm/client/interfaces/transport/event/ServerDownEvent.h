#pragma once

#include "foundation/client/event/BaseEvent.h"

namespace client::interfaces::transport::event {

// A transport gave up without ever connecting, after the one fallback of the process.
class ServerDownEvent : public client::event::BaseEvent {
public:
    static constexpr const char* SERVERDOWN = "serverDown";

    ServerDownEvent() : BaseEvent(SERVERDOWN) {}

    std::string className() const override { return "ServerDownEvent"; }
};

} // namespace client::interfaces::transport::event
