#pragma once

#include "platform/events/Event.h"

#include <string>

namespace client::interfaces::gui {

// Sent by a component on itself once it is set up; the target is the ready component.
class ComponentReadyEvent : public platform::events::Event {
public:
    static inline const std::string COMPONENT_READY = "component created";

    ComponentReadyEvent() : Event(COMPONENT_READY) {}
    std::string className() const override { return "ComponentReadyEvent"; }
};

} // namespace client::interfaces::gui
