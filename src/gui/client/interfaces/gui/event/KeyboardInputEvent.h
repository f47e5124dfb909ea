#pragma once

#include "platform/events/Event.h"
#include "platform/input/KeyboardEvent.h"

#include <memory>
#include <string>

namespace client::interfaces::gui::event {

// A key release that the GUI service passes on to the game content.
class KeyboardInputEvent : public platform::events::Event {
public:
    static inline const std::string KEYBOARD_INPUT_EVENT = "KeyboardInputEvent";

    explicit KeyboardInputEvent(std::shared_ptr<platform::input::KeyboardEvent> originalEvent);

    const std::shared_ptr<platform::input::KeyboardEvent>& originalEvent() const { return _originalEvent; }

    std::string className() const override { return "KeyboardInputEvent"; }

private:
    std::shared_ptr<platform::input::KeyboardEvent> _originalEvent;
};

} // namespace client::interfaces::gui::event
