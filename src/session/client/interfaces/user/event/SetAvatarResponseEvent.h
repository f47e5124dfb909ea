#pragma once

#include "foundation/client/event/BaseEvent.h"
#include <string>

#include <memory>

namespace client::interfaces::user::event {

// The server's status for an avatar choice.
class SetAvatarResponseEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* SET_AVATAR_RECEIVED_EVENT = "SetAvatarReceivedEvent";

    explicit SetAvatarResponseEvent(std::string status)
        : BaseEvent(SET_AVATAR_RECEIVED_EVENT), _status(std::move(status)) {}

    const std::string& status() const { return _status; }
    platform::ObjectPtr correlation;

    std::string className() const override { return "SetAvatarResponseEvent"; }

private:
    std::string _status;
};

} // namespace client::interfaces::user::event
