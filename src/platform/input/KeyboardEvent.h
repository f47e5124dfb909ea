#pragma once

#include "platform/events/Event.h"
#include "platform/input/MouseEvent.h"

#include <cstdint>
#include <string>

namespace platform::input {

// A key going down or up, sent to the focused object (or the stage) and bubbling to the stage.
class KeyboardEvent : public events::Event {
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    KeyboardEvent(std::string type, std::uint32_t keyCode, std::uint32_t charCode, Modifiers modifiers)
        : Event(std::move(type), true, true), _keyCode(keyCode), _charCode(charCode), _modifiers(modifiers) {}

    std::uint32_t keyCode() const { return _keyCode; }
    // The character the key types, 0 for none.
    std::uint32_t charCode() const { return _charCode; }
    bool altKey() const { return _modifiers.alt; }
    bool ctrlKey() const { return _modifiers.ctrl; }
    bool shiftKey() const { return _modifiers.shift; }

    std::string className() const override { return "KeyboardEvent"; }

private:
    std::uint32_t _keyCode;
    std::uint32_t _charCode;
    Modifiers _modifiers;
};

} // namespace platform::input
