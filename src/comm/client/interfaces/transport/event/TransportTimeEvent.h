#pragma once

#include "platform/events/Event.h"

#include <string>

namespace client::interfaces::transport::event {

// Relays of the command queue's answer timing; a plain event, never a service event.
class TransportTimeEvent : public platform::events::Event {
public:
    static constexpr const char* TRANSPORT_OVER_TIME = "Transport over time";
    static constexpr const char* TRANSPORT_ON_TIME = "Transport on time";

    explicit TransportTimeEvent(const std::string& type) : Event(type) {}

    std::string className() const override { return "TransportTimeEvent"; }
};

} // namespace client::interfaces::transport::event
