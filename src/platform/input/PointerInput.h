#pragma once

#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/input/MouseEvent.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::input {

// Turns pointer presses, moves and releases at stage points into the pointer events of the
// objects under them: over and out (and roll over and out along the changed part of the
// ancestry), down, up, click when the release lands on the pressed object, release outside
// when it does not. Simple buttons show their up, over and down looks. A press on an input
// text field gives it the stage's focus; a press elsewhere takes the focus from one. The window
// and tests feed it.
// The pointer's object also follows the tree under a still pointer: at each stage frame the
// object under the pointer's last point is found again, so an object hidden, disabled or taken
// off the stage there gets its out, and one shown there gets its over. Outs go to the objects
// that had the overs, wherever they are now. A pointer that is gone (a finger lifted, the mouse
// out of the window) gives no overs until it comes back.
class PointerInput {
public:
    explicit PointerInput(const display::StagePtr& stage);

    void press(double stageX, double stageY, Modifiers modifiers = {});
    void move(double stageX, double stageY, Modifiers modifiers = {});
    void release(double stageX, double stageY, Modifiers modifiers = {});
    // The pointer is gone: the objects that had the overs get their outs and the point is
    // forgotten, so no frame finds an object under it until the next press or move.
    void leave();

    bool buttonDown() const { return _buttonDown; }
    // Whether the pointer is over something that shows the hand cursor.
    bool handCursor() const;

private:
    void follow();
    void moveFocus(const display::DisplayObjectPtr& target);
    // Finds the object under the point and keeps the point for the frames to come.
    display::DisplayObjectPtr targetAt(double x, double y, Modifiers modifiers);
    // Moves the overs to the target; a null target takes them all away.
    void hover(const display::DisplayObjectPtr& target, double x, double y, Modifiers modifiers);
    display::DisplayObjectPtr hovered() const;
    void send(const display::DisplayObjectPtr& target, const std::string& type, bool bubbles, double x,
              double y, Modifiers modifiers, const display::DisplayObjectPtr& related = nullptr);
    // The type's kept event, made anew in its place for this sending; a new one when a listener kept
    // it or a dispatch further out still sends it.
    std::shared_ptr<MouseEvent> eventFor(const std::string& type, bool bubbles, double x, double y,
                                         Modifiers modifiers, const display::DisplayObjectPtr& related);
    void showButton(const display::DisplayObjectPtr& object, bool over);
    // The object and its ancestors, innermost first.
    static void ancestry(const display::DisplayObjectPtr& object,
                         std::vector<display::DisplayObjectPtr>& chain);

    struct Pointer {
        display::Point at;
        Modifiers modifiers;
    };

    std::weak_ptr<display::Stage> _stage;
    std::optional<Pointer> _pointer;
    // The object under the pointer and the ancestors it had when it got its over, innermost first.
    std::vector<std::weak_ptr<display::DisplayObject>> _hovered;
    std::weak_ptr<display::DisplayObject> _pressed;
    bool _buttonDown = false;
    events::Subscriptions _frames;
    // A change of the overs borrows these for the objects it leaves and enters, so that a steady
    // one allocates nothing; one that a listener causes meanwhile finds them taken and makes its own.
    std::vector<display::DisplayObjectPtr> _left;
    std::vector<display::DisplayObjectPtr> _entered;
    // One event of each type sent, sent again while no one else holds it.
    std::vector<std::shared_ptr<MouseEvent>> _sent;
};

} // namespace platform::input
