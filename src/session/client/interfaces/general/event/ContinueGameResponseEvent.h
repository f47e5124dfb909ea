#pragma once

#include "foundation/client/event/BaseEvent.h"

namespace client::interfaces::general::event {

// The server's answer to a request to continue a live game; no payload, and its Timestamp stays 0.
class ContinueGameResponseEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* GAME_CONTINUED_RESPONSE_RECEIVED = "gameContinuedResponse";

    ContinueGameResponseEvent() : BaseEvent(GAME_CONTINUED_RESPONSE_RECEIVED) {}

    std::string className() const override { return "ContinueGameResponseEvent"; }
};

} // namespace client::interfaces::general::event
