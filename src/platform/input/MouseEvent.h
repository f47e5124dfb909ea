#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"

#include <string>

namespace platform::input {

// The held modifier keys of an input event.
struct Modifiers {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
};

// A pointer event at a point of the stage, with the point in the current target's coordinates.
class MouseEvent : public events::Event {
public:
    static inline const std::string MOUSE_DOWN = "mouseDown";
    static inline const std::string MOUSE_UP = "mouseUp";
    static inline const std::string CLICK = "click";
    static inline const std::string MOUSE_MOVE = "mouseMove";
    static inline const std::string MOUSE_OVER = "mouseOver";
    static inline const std::string MOUSE_OUT = "mouseOut";
    // Sent to the object and not bubbled: the pointer entered or left it or one of its children.
    static inline const std::string ROLL_OVER = "rollOver";
    static inline const std::string ROLL_OUT = "rollOut";
    // Sent to the object that was pressed when the release happens elsewhere.
    static inline const std::string RELEASE_OUTSIDE = "releaseOutside";

    MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown,
               Modifiers modifiers, display::DisplayObjectPtr relatedObject = nullptr);

    double stageX() const { return _stageX; }
    double stageY() const { return _stageY; }
    // The point in the coordinates of the object whose listeners run now.
    double localX() const;
    double localY() const;
    bool buttonDown() const { return _buttonDown; }
    bool altKey() const { return _modifiers.alt; }
    bool ctrlKey() const { return _modifiers.ctrl; }
    bool shiftKey() const { return _modifiers.shift; }
    // Over and out: the object the pointer came from or goes to, or null.
    const display::DisplayObjectPtr& relatedObject() const { return _related; }

    std::string className() const override { return "MouseEvent"; }

private:
    display::Point local() const;

    double _stageX;
    double _stageY;
    bool _buttonDown;
    Modifiers _modifiers;
    display::DisplayObjectPtr _related;
};

} // namespace platform::input
