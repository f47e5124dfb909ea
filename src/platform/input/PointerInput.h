#pragma once

#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"

#include <memory>
#include <vector>

namespace platform::input {

// Turns pointer presses, moves and releases at stage points into the pointer events of the
// objects under them: over and out (and roll over and out along the changed part of the
// ancestry), down, up, click when the release lands on the pressed object, release outside
// when it does not. Simple buttons show their up, over and down looks. A press on an input
// text field gives it the stage's focus; a press elsewhere takes the focus from one. The window
// and tests feed it.
class PointerInput {
public:
    explicit PointerInput(const display::StagePtr& stage);

    void press(double stageX, double stageY, Modifiers modifiers = {});
    void move(double stageX, double stageY, Modifiers modifiers = {});
    void release(double stageX, double stageY, Modifiers modifiers = {});

    bool buttonDown() const { return _buttonDown; }
    // Whether the pointer is over something that shows the hand cursor.
    bool handCursor() const;

private:
    void moveFocus(const display::DisplayObjectPtr& target);
    void hover(const display::DisplayObjectPtr& target, double x, double y, Modifiers modifiers);
    void send(const display::DisplayObjectPtr& target, const std::string& type, bool bubbles, double x,
              double y, Modifiers modifiers, const display::DisplayObjectPtr& related = nullptr);
    void showButton(const display::DisplayObjectPtr& object, bool over);
    static std::vector<display::DisplayObjectPtr> ancestry(const display::DisplayObjectPtr& object);

    std::weak_ptr<display::Stage> _stage;
    std::weak_ptr<display::DisplayObject> _hovered;
    std::weak_ptr<display::DisplayObject> _pressed;
    bool _buttonDown = false;
};

} // namespace platform::input
