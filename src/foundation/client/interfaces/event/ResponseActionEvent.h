/*
 * Wraps a service event in a second event of one fixed type, so that a single listener can see
 * service events of different types and read the original through SourceEvent.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "platform/events/Event.h"

namespace client::interfaces::event {

// Announces a service event before it is dispatched on its service.
class ResponseActionEvent : public platform::events::Event {
public:
    static constexpr const char* RESPONSE_ACTION_EVENT_RECEIVED = "ResponseReceive";

    // No null check: SourceEvent gives back whatever was passed here.
    explicit ResponseActionEvent(client::event::BaseEventPtr sourceEvent)
        : Event(RESPONSE_ACTION_EVENT_RECEIVED), _sourceEvent(std::move(sourceEvent)) {}

    const client::event::BaseEventPtr& SourceEvent() const { return _sourceEvent; }

    std::string className() const override { return "ResponseActionEvent"; }

private:
    client::event::BaseEventPtr _sourceEvent;
};

} // namespace client::interfaces::event
