#pragma once

#include "platform/Object.h"
#include "platform/events/EventDispatcher.h"

namespace games::common::mvc::logic::components {

// A function that travels as an item of a screen request: what to call when the screen closes.
class ScreenCallback : public platform::Object {
public:
    explicit ScreenCallback(platform::events::Listener function) : function(std::move(function)) {}
    std::string className() const override { return "Function"; }

    platform::events::Listener function;
};

} // namespace games::common::mvc::logic::components
