/*
 * Keeps an event's flags: preventDefault() has no effect unless the event is cancelable, and
 * stopping immediate propagation stops ordinary propagation too.
 */
#include "platform/events/Event.h"

namespace platform::events {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable) {}

void Event::preventDefault() {
    if (_cancelable) {
        _defaultPrevented = true;
    }
}

void Event::stopImmediatePropagation() {
    _propagationStopped = true;
    _immediatePropagationStopped = true;
}

} // namespace platform::events
