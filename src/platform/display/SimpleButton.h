/*
 * Holds four optional looks and a state, and presents the look for that state as its child list,
 * so that code walking the tree needs no knowledge of buttons. The setters for the shown looks and
 * showState() end in refresh(), which keeps that list in step. The hit state stays out of the list
 * and serves hitsLocal() only.
 */
#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace platform::display {

// A button of four looks: up, over and down are shown as the pointer moves and presses; the
// hit state, never shown, is the area that takes the pointer.
class SimpleButton : public DisplayObject {
public:
    enum class State { Up, Over, Down };

    SimpleButton(DisplayObjectPtr up = nullptr, DisplayObjectPtr over = nullptr,
                 DisplayObjectPtr down = nullptr, DisplayObjectPtr hitTest = nullptr);

    const DisplayObjectPtr& upState() const { return _up; }
    void setUpState(DisplayObjectPtr state);
    const DisplayObjectPtr& overState() const { return _over; }
    void setOverState(DisplayObjectPtr state);
    const DisplayObjectPtr& downState() const { return _down; }
    void setDownState(DisplayObjectPtr state);
    const DisplayObjectPtr& hitTestState() const { return _hitTest; }
    // No refresh() is needed, as the hit state never enters _shown.
    void setHitTestState(DisplayObjectPtr state) { _hitTest = std::move(state); }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool on) { _useHandCursor = on; }

    State state() const { return _state; }
    void showState(State state);

    // Never null, but the list may be empty; its contents are replaced at each refresh().
    const std::vector<DisplayObjectPtr>* childList() const override { return &_shown; }
    bool hitsLocal(Point local, bool shapeFlag) const override;
    std::string className() const override { return "SimpleButton"; }

protected:
    Rectangle childrenBounds() const override;

private:
    void refresh();

    DisplayObjectPtr _up;
    DisplayObjectPtr _over;
    DisplayObjectPtr _down;
    DisplayObjectPtr _hitTest;
    bool _enabled = true;
    bool _useHandCursor = true;
    State _state = State::Up;
    // Derived from _state and the three looks; change it through refresh() only.
    std::vector<DisplayObjectPtr> _shown;
};

} // namespace platform::display
