/*
 * Records the system clock's time when a service event is constructed.
 */
#include "foundation/client/event/BaseEvent.h"

namespace client::event {

BaseEvent::BaseEvent(const std::string& type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable), _creationTime(Clock::now()) {}

} // namespace client::event
