#pragma once

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/KeyboardEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::input {

// Sends key events to the stage's focused object when it is on the stage, else to the stage.
// A key down that no listener prevented edits a focused input text field, which then sends a
// change event.
class KeyInput {
public:
    // Where typed characters come from: the key downs' character codes, or separate text input
    // (a desktop keyboard's layout, shift and composed characters), the keys then only edit.
    enum class Characters { FromKeys, FromTextInput };

    explicit KeyInput(const display::StagePtr& stage, Characters characters = Characters::FromKeys);

    // False when a listener prevented the key's default action (the back key's exit, say).
    bool keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0, Modifiers modifiers = {});
    bool keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0, Modifiers modifiers = {});
    // Types UTF-8 text at the caret of a focused input text field.
    void textInput(const std::string& text);

private:
    bool send(const std::string& type, std::uint32_t keyCode, std::uint32_t charCode, Modifiers modifiers);
    display::TextFieldPtr focusedInputField() const;
    static void changed(display::TextField& field);

    std::weak_ptr<display::Stage> _stage;
    Characters _characters;
};

} // namespace platform::input
