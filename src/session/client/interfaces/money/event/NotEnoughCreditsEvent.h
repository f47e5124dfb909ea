#pragma once

#include "foundation/client/event/BaseEvent.h"

namespace client::interfaces::money::event {

// A stake exceeds the credits the host's bet bookkeeping knows of; the money service never
// raises it.
class NotEnoughCreditsEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* NOT_ENOUGH_CREDITS = "notEnoughCredits";

    NotEnoughCreditsEvent() : BaseEvent(NOT_ENOUGH_CREDITS) {}

    std::string className() const override { return "NotEnoughCreditsEvent"; }
};

} // namespace client::interfaces::money::event
