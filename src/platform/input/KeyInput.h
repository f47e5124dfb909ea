#pragma once

#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"

#include <cstdint>
#include <memory>

namespace platform::input {

// Sends key events to the stage's focused object when it is on the stage, else to the stage.
// A key down that no listener prevented types into a focused input text field, which then
// sends a change event.
class KeyInput {
public:
    explicit KeyInput(const display::StagePtr& stage);

    // False when a listener prevented the key's default action (the back key's exit, say).
    bool keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0, Modifiers modifiers = {});
    bool keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0, Modifiers modifiers = {});

private:
    bool send(const std::string& type, std::uint32_t keyCode, std::uint32_t charCode, Modifiers modifiers);

    std::weak_ptr<display::Stage> _stage;
};

} // namespace platform::input
