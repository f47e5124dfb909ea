/*
 * Carries a pointer event's stage point and converts it to local coordinates on each call, so the
 * answer follows the event as it bubbles from object to object.
 */
#include "platform/input/MouseEvent.h"

namespace platform::input {

MouseEvent::MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown,
                       Modifiers modifiers, display::DisplayObjectPtr relatedObject)
    : Event(std::move(type), bubbles), _stageX(stageX), _stageY(stageY), _buttonDown(buttonDown),
      _modifiers(modifiers), _related(std::move(relatedObject)) {}

double MouseEvent::localX() const {
    return local().x;
}

double MouseEvent::localY() const {
    return local().y;
}

display::Point MouseEvent::local() const {
    const auto* object =
        dynamic_cast<const display::DisplayObject*>(currentTarget() ? currentTarget() : target());
    // Outside a dispatch both targets are null, and the stage point comes back unconverted.
    return object ? object->globalToLocal({_stageX, _stageY}) : display::Point{_stageX, _stageY};
}

} // namespace platform::input
