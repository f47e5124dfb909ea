#pragma once

#include "platform/input/KeyboardEvent.h"

#include <memory>

namespace client::interfaces::gui {

// Something that takes the key events handed to a popup.
class IKeyboardSupport {
public:
    virtual ~IKeyboardSupport() = default;
    virtual void handleKeyboardEvent(const std::shared_ptr<platform::input::KeyboardEvent>& keyEvent) = 0;
};

} // namespace client::interfaces::gui
