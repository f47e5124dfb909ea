#pragma once

#include "foundation/client/event/BaseEvent.h"

namespace client::interfaces::transport::event {

// An established connection is being given up; comes before the disconnection.
class TransportErrorEvent : public client::event::BaseEvent {
public:
    static constexpr const char* ERROR = "transportError";

    TransportErrorEvent() : BaseEvent(ERROR) {}

    std::string className() const override { return "TransportErrorEvent"; }
};

} // namespace client::interfaces::transport::event
