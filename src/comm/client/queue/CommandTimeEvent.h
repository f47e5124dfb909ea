#pragma once

#include "platform/events/Event.h"

#include <string>

namespace client::queue {

// How long answers take, as the command queue measures it.
class CommandTimeEvent : public platform::events::Event {
public:
    static constexpr const char* RESPONSE_ON_TIME = "Response on time";
    static constexpr const char* RESPONSE_TOO_LATE = "Response to late";

    explicit CommandTimeEvent(const std::string& type) : Event(type) {}

    std::string className() const override { return "CommandTimeEvent"; }
};

} // namespace client::queue
