/*
 * Delivers key events and typed text to the stage's focus and edits a focused input text field. A
 * key is dispatched first and edits the field afterwards through TextTyping, so a listener can
 * stop the edit, while separate text goes straight into the field. The stage is held weakly and
 * locked again on each call.
 */
#include "platform/input/KeyInput.h"

#include "platform/display/DisplayEvents.h"
#include "platform/display/TextField.h"
#include "platform/input/TextTyping.h"

namespace platform::input {

KeyInput::KeyInput(const display::StagePtr& stage, Characters characters)
    : _stage(stage), _characters(characters) {}

bool KeyInput::keyDown(std::uint32_t keyCode, std::uint32_t charCode, Modifiers modifiers) {
    return send(KeyboardEvent::KEY_DOWN, keyCode, charCode, modifiers);
}

bool KeyInput::keyUp(std::uint32_t keyCode, std::uint32_t charCode, Modifiers modifiers) {
    return send(KeyboardEvent::KEY_UP, keyCode, charCode, modifiers);
}

bool KeyInput::send(const std::string& type, std::uint32_t keyCode, std::uint32_t charCode,
                    Modifiers modifiers) {
    const auto stage = _stage.lock();
    // With the stage gone no listener can object, so the key counts as not prevented.
    if (!stage) {
        return true;
    }
    display::DisplayObjectPtr target = stage->focus();
    if (!target || target->stage() != stage) {
        target = stage;
    }
    const bool proceed =
        target->dispatchEvent(std::make_shared<KeyboardEvent>(type, keyCode, charCode, modifiers));
    // Read again because a listener may have moved the focus: if field A got the key and its
    // listener focused field B, the key edits neither.
    const auto field = focusedInputField();
    const std::uint32_t typed = _characters == Characters::FromKeys ? charCode : 0;
    if (proceed && type == KeyboardEvent::KEY_DOWN && field && field == target &&
        TextTyping::apply(*field, keyCode, typed)) {
        changed(*field);
    }
    return proceed;
}

void KeyInput::textInput(const std::string& text) {
    const auto field = focusedInputField();
    if (!field || text.empty()) {
        return;
    }
    // Typing "a" over a selected "a" leaves the text equal, so no change event is sent.
    const std::string before = field->text();
    field->replaceSelectedText(text);
    if (field->text() != before) {
        changed(*field);
    }
}

display::TextFieldPtr KeyInput::focusedInputField() const {
    const auto stage = _stage.lock();
    auto field = stage ? std::dynamic_pointer_cast<display::TextField>(stage->focus()) : nullptr;
    if (!field || field->type() != "input" || field->stage() != stage) {
        return nullptr;
    }
    return field;
}

void KeyInput::changed(display::TextField& field) {
    field.dispatchEvent(std::make_shared<events::Event>(display::DisplayEvents::CHANGE, true));
}

} // namespace platform::input
