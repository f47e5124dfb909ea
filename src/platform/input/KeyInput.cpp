#include "platform/input/KeyInput.h"

#include "platform/display/DisplayEvents.h"
#include "platform/display/TextField.h"
#include "platform/input/TextTyping.h"

namespace platform::input {

KeyInput::KeyInput(const display::StagePtr& stage) : _stage(stage) {}

bool KeyInput::keyDown(std::uint32_t keyCode, std::uint32_t charCode, Modifiers modifiers) {
    return send(KeyboardEvent::KEY_DOWN, keyCode, charCode, modifiers);
}

bool KeyInput::keyUp(std::uint32_t keyCode, std::uint32_t charCode, Modifiers modifiers) {
    return send(KeyboardEvent::KEY_UP, keyCode, charCode, modifiers);
}

bool KeyInput::send(const std::string& type, std::uint32_t keyCode, std::uint32_t charCode,
                    Modifiers modifiers) {
    const auto stage = _stage.lock();
    if (!stage) {
        return true;
    }
    display::DisplayObjectPtr target = stage->focus();
    if (!target || target->stage() != stage) {
        target = stage;
    }
    const bool proceed =
        target->dispatchEvent(std::make_shared<KeyboardEvent>(type, keyCode, charCode, modifiers));
    const auto field = std::dynamic_pointer_cast<display::TextField>(target);
    if (proceed && type == KeyboardEvent::KEY_DOWN && field && field->type() == "input" &&
        TextTyping::apply(*field, keyCode, charCode)) {
        field->dispatchEvent(std::make_shared<events::Event>(display::DisplayEvents::CHANGE, true));
    }
    return proceed;
}

} // namespace platform::input
