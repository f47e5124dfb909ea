#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace events {

// The end of a parse of the device's property file; the values are in NativeDeviceProperties.
class NativeDeviceInfoEvent : public platform::events::Event {
public:
    static constexpr const char* PROPERTIES_PARSED = "NativeDeviceInfoEvent.PROPERTIES_PARSED";

    explicit NativeDeviceInfoEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // A new event of the same type, bubbling and cancelability, for sending on.
    std::shared_ptr<NativeDeviceInfoEvent> clone() const {
        return std::make_shared<NativeDeviceInfoEvent>(type(), bubbles(), cancelable());
    }

    std::string className() const override { return "NativeDeviceInfoEvent"; }
};

} // namespace events
