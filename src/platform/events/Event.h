#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace platform::events {

class EventDispatcher;

// A typed notification: a type text, whether it bubbles up the display tree and whether its
// default action can be cancelled. Subclasses carry the payload.
class Event : public Object {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    // The dispatcher the event was sent to, and the one whose listeners run now. Valid only
    // while the event is being dispatched.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    void preventDefault();
    bool isDefaultPrevented() const { return _defaultPrevented; }
    // No further dispatcher on the bubbling path is visited.
    void stopPropagation() { _propagationStopped = true; }
    // Not even the remaining listeners of the current dispatcher are called.
    void stopImmediatePropagation();
    bool isPropagationStopped() const { return _propagationStopped; }
    bool isImmediatePropagationStopped() const { return _immediatePropagationStopped; }

    std::string className() const override { return "Event"; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    bool _cancelable;
    bool _defaultPrevented = false;
    bool _propagationStopped = false;
    bool _immediatePropagationStopped = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

using EventPtr = std::shared_ptr<Event>;

} // namespace platform::events
