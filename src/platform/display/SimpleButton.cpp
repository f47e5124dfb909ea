/*
 * Keeps a list of at most one look to show, which refresh() rebuilds whenever a look or the state
 * is set, while pointer hits go to the hit state alone.
 */
#include "platform/display/SimpleButton.h"

namespace platform::display {

SimpleButton::SimpleButton(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down,
                           DisplayObjectPtr hitTest)
    : _up(std::move(up)), _over(std::move(over)), _down(std::move(down)), _hitTest(std::move(hitTest)) {
    refresh();
}

void SimpleButton::setUpState(DisplayObjectPtr state) {
    _up = std::move(state);
    refresh();
}

void SimpleButton::setOverState(DisplayObjectPtr state) {
    _over = std::move(state);
    refresh();
}

void SimpleButton::setDownState(DisplayObjectPtr state) {
    _down = std::move(state);
    refresh();
}

void SimpleButton::showState(State state) {
    _state = state;
    refresh();
}

bool SimpleButton::hitsLocal(Point local, bool shapeFlag) const {
    if (!_hitTest) {
        return false;
    }
    // The point comes in the button's space and is taken into the hit state's own: with that
    // object moved to x = 100, 120 becomes 20.
    const Point inState = _hitTest->matrix().inverted().apply(local);
    return _hitTest->hitsLocal(inState, shapeFlag);
}

Rectangle SimpleButton::childrenBounds() const {
    Rectangle result;
    for (const auto& shown : _shown) {
        result = result.unite(shown->matrix().apply(shown->getBounds(shown.get())));
    }
    return result;
}

void SimpleButton::refresh() {
    // A missing over or down look does not fall back on the up look: the list stays empty.
    const DisplayObjectPtr& look = _state == State::Down ? _down : _state == State::Over ? _over : _up;
    _shown.clear();
    if (look) {
        _shown.push_back(look);
    }
}

} // namespace platform::display
