#pragma once

#include "platform/events/Event.h"

namespace platform::loop {

// Sent by a Timer on each tick ("timer") and once after its last one ("timerComplete").
class TimerEvent : public events::Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type) : Event(std::move(type)) {}

    std::string className() const override { return "TimerEvent"; }
};

} // namespace platform::loop
