/*
 * Turns a timeline clip into a button by sending four mouse events through one binding helper to
 * virtual hooks, and removes those listeners when the element is destroyed.
 */
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexelButton.h"

namespace online::mvc::client::interfaces::views {

using platform::input::MouseEvent;

ViewBaseVexelButton::ViewBaseVexelButton() {
    setMouseChildren(false);
    // The hook is called through a member pointer, which dispatches virtually, so a subclass
    // override runs although the binding is made in this base constructor.
    bind(MouseEvent::MOUSE_OVER, &ViewBaseVexelButton::over);
    bind(MouseEvent::MOUSE_OUT, &ViewBaseVexelButton::out);
    bind(MouseEvent::MOUSE_DOWN, &ViewBaseVexelButton::down);
    bind(MouseEvent::MOUSE_UP, &ViewBaseVexelButton::up);
    setButtonMode(true);
    setUseHandCursor(true);
    gotoAndStop(1);
}

void ViewBaseVexelButton::bind(const std::string& type,
                               void (ViewBaseVexelButton::*hook)(const MouseEventPtr&)) {
    // The listeners live in this object's own table, so they cannot outlive it.
    _bindings.push_back(addEventListener(type, [this, hook](const platform::events::EventPtr& event) {
        if (auto mouse = std::dynamic_pointer_cast<MouseEvent>(event)) {
            (this->*hook)(mouse);
        }
    }));
}

void ViewBaseVexelButton::destroyGui() {
    for (auto id : _bindings) {
        removeEventListener(id);
    }
    // Emptied so that a second call has no stale ids to remove.
    _bindings.clear();
    ViewBaseVexel::destroyGui();
}

} // namespace online::mvc::client::interfaces::views
