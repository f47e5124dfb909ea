#pragma once

#include "gui/client/interfaces/gui/IKeyboardSupport.h"

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace client::interfaces::gui {

// A popup on screen: whether it is showing, and the focus holder to give back when it closes.
class IPopup : public IKeyboardSupport {
public:
    virtual bool isActive() const = 0;
    virtual void applyFocus(const std::shared_ptr<platform::display::DisplayObject>& previousWithFocus) = 0;
};

} // namespace client::interfaces::gui
