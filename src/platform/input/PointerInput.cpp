/*
 * Turns pointer positions into mouse events, button looks and focus changes. Press, move and
 * release each find the object under the point, bring the overs up to date through hover and then
 * send their own event, so an object gets its over before its down. A frame listener repeats the
 * hover step for the remembered point. Listeners run in the middle of this and may cause another
 * hover, so hover records the new objects before it sends anything.
 */
#include "platform/input/PointerInput.h"

#include "platform/display/DisplayEvents.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerTargetFinder.h"

#include <algorithm>

namespace platform::input {

using namespace display;

PointerInput::PointerInput(const StagePtr& stage) : _stage(stage) {
    if (stage) {
        // The lambda captures this; _frames removes it on destruction, so the stage does not call
        // a dead object.
        _frames.add(*stage, DisplayEvents::ENTER_FRAME, [this](const events::EventPtr&) { follow(); });
    }
}

void PointerInput::press(double x, double y, Modifiers modifiers) {
    const auto target = targetAt(x, y, modifiers);
    if (!target) {
        return;
    }
    hover(target, x, y, modifiers);
    moveFocus(target);
    // Set after hover, whose events still report the earlier button state, and before showButton,
    // which reads both fields to pick the down look.
    _buttonDown = true;
    _pressed = target;
    showButton(target, true);
    send(target, MouseEvent::MOUSE_DOWN, true, x, y, modifiers);
}

void PointerInput::move(double x, double y, Modifiers modifiers) {
    const auto target = targetAt(x, y, modifiers);
    if (!target) {
        return;
    }
    hover(target, x, y, modifiers);
    send(target, MouseEvent::MOUSE_MOVE, true, x, y, modifiers);
}

void PointerInput::release(double x, double y, Modifiers modifiers) {
    const auto target = targetAt(x, y, modifiers);
    if (!target) {
        return;
    }
    hover(target, x, y, modifiers);
    _buttonDown = false;
    const auto pressed = _pressed.lock();
    _pressed.reset();
    if (pressed) {
        showButton(pressed, pressed == target);
    }
    send(target, MouseEvent::MOUSE_UP, true, x, y, modifiers);
    // Press and release on A give A its up, then its click. Released on B instead, B gets the up
    // and A the release outside.
    if (pressed == target) {
        send(target, MouseEvent::CLICK, true, x, y, modifiers);
    } else if (pressed) {
        send(pressed, MouseEvent::RELEASE_OUTSIDE, false, x, y, modifiers);
    }
}

void PointerInput::leave() {
    if (!_pointer) {
        return;
    }
    // Copied and cleared before the outs go out, so a frame running meanwhile finds no pointer to
    // follow.
    const Pointer pointer = *_pointer;
    _pointer.reset();
    hover(nullptr, pointer.at.x, pointer.at.y, pointer.modifiers);
}

DisplayObjectPtr PointerInput::targetAt(double x, double y, Modifiers modifiers) {
    _pointer = Pointer{{x, y}, modifiers};
    return PointerTargetFinder::find(_stage.lock(), {x, y});
}

void PointerInput::follow() {
    if (!_pointer) {
        return;
    }
    const Pointer pointer = *_pointer;
    if (const auto target = PointerTargetFinder::find(_stage.lock(), pointer.at)) {
        hover(target, pointer.at.x, pointer.at.y, pointer.modifiers);
    }
}

void PointerInput::moveFocus(const DisplayObjectPtr& target) {
    const auto stage = _stage.lock();
    if (!stage) {
        return;
    }
    const auto field = std::dynamic_pointer_cast<TextField>(target);
    if (field && field->type() == "input") {
        // A tap in the field that already has the focus leaves the selection as it is here.
        if (stage->focus() != field) {
            // A field tapped into is typed into at the end of what it already holds.
            stage->setFocus(field);
            field->setSelection(field->length(), field->length());
        }
        return;
    }
    // A tap beside the input field that has the focus takes it away.
    const auto focused = std::dynamic_pointer_cast<TextField>(stage->focus());
    if (focused && focused->type() == "input") {
        stage->setFocus(nullptr);
    }
}

// Walks outwards from the hovered object. The first simple button or button-mode sprite settles
// the answer, so a disabled button gives false even inside a sprite that shows the hand.
bool PointerInput::handCursor() const {
    for (auto object = hovered(); object; object = object->parent()) {
        if (const auto button = std::dynamic_pointer_cast<SimpleButton>(object)) {
            return button->enabled() && button->useHandCursor();
        }
        if (const auto sprite = std::dynamic_pointer_cast<Sprite>(object); sprite && sprite->buttonMode()) {
            return sprite->useHandCursor();
        }
    }
    return false;
}

void PointerInput::hover(const DisplayObjectPtr& target, double x, double y, Modifiers modifiers) {
    const auto previous = hovered();
    // A null target goes on even when previous is null: the innermost object may have died while
    // its ancestors still need their roll out.
    if (target && previous == target) {
        return;
    }
    std::vector<DisplayObjectPtr> left = std::move(_left);
    std::vector<DisplayObjectPtr> entered = std::move(_entered);
    left.clear();
    for (const auto& object : _hovered) {
        if (auto alive = object.lock()) {
            left.push_back(std::move(alive));
        }
    }
    ancestry(target, entered);
    // Recorded before any event is sent, so a hover caused by a listener starts from the new
    // chain.
    _hovered.assign(entered.begin(), entered.end());
    const auto contains = [](const std::vector<DisplayObjectPtr>& chain, const DisplayObjectPtr& object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    if (previous) {
        showButton(previous, false);
        send(previous, MouseEvent::MOUSE_OUT, true, x, y, modifiers, target);
    }
    for (const auto& object : left) {
        // Going from A to B inside the same parent P, left holds A and P, entered holds B and P: A
        // gets a roll out, B a roll over, P neither.
        if (!contains(entered, object)) {
            send(object, MouseEvent::ROLL_OUT, false, x, y, modifiers, target);
        }
    }
    // Backwards, so an outer object gets its roll over before the ones inside it.
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        if (!contains(left, *it)) {
            send(*it, MouseEvent::ROLL_OVER, false, x, y, modifiers, previous);
        }
    }
    if (target) {
        showButton(target, true);
        send(target, MouseEvent::MOUSE_OVER, true, x, y, modifiers, previous);
    }
    // Handed back holding nothing, so that no object outlives its place in the tree here.
    left.clear();
    entered.clear();
    _left = std::move(left);
    _entered = std::move(entered);
}

DisplayObjectPtr PointerInput::hovered() const {
    return _hovered.empty() ? nullptr : _hovered.front().lock();
}

void PointerInput::send(const DisplayObjectPtr& target, const std::string& type, bool bubbles, double x,
                        double y, Modifiers modifiers, const DisplayObjectPtr& related) {
    // This second reference lasts through the dispatch, so a listener that causes the same type to
    // be sent gets another event object.
    const auto event = eventFor(type, bubbles, x, y, modifiers, related);
    target->dispatchEvent(event);
    // Kept for the next sending, it holds on to no object.
    if (related && event.use_count() == 2) {
        *event = MouseEvent(type, bubbles, x, y, _buttonDown, modifiers);
    }
}

std::shared_ptr<MouseEvent> PointerInput::eventFor(const std::string& type, bool bubbles, double x, double y,
                                                   Modifiers modifiers, const DisplayObjectPtr& related) {
    MouseEvent event(type, bubbles, x, y, _buttonDown, modifiers, related);
    const auto kept =
        std::find_if(_sent.begin(), _sent.end(), [&type](const auto& sent) { return sent->type() == type; });
    if (kept == _sent.end()) {
        return _sent.emplace_back(std::make_shared<MouseEvent>(std::move(event)));
    }
    // A count of one means that _sent alone holds the event. Assigning over it also resets the
    // prevented flag, which dispatchEvent leaves as it was.
    if (kept->use_count() != 1) {
        *kept = std::make_shared<MouseEvent>(std::move(event));
    } else {
        **kept = std::move(event);
    }
    return *kept;
}

void PointerInput::showButton(const DisplayObjectPtr& object, bool over) {
    const auto button = std::dynamic_pointer_cast<SimpleButton>(object);
    if (!button) {
        return;
    }
    // Sliding off the pressed button shows it up, and coming back with the pointer still down
    // shows it down again. Another button met on the way shows over.
    const bool pressedHere = _buttonDown && _pressed.lock() == object;
    button->showState(!over         ? SimpleButton::State::Up
                      : pressedHere ? SimpleButton::State::Down
                                    : SimpleButton::State::Over);
}

void PointerInput::ancestry(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& chain) {
    chain.clear();
    for (DisplayObjectPtr node = object; node; node = node->parent()) {
        chain.push_back(node);
    }
}

} // namespace platform::input
