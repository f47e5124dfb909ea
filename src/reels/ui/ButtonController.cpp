/*
 * Pointer events, the setters and the simulated press each change one piece of state and then call
 * redraw(), which derives the frame afresh from all of it and sends it through updateStateSignal.
 * The enabled flag has no field here: it is the clip's button mode. A press that leaves the clip
 * is followed on the stage, because the clip itself does not get a release that happens outside
 * it.
 */
#include "reels/ui/ButtonController.h"

#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"

namespace ui {

using platform::display::MovieClipPtr;
using platform::input::MouseEvent;

namespace {

constexpr std::uint32_t HIT_ALPHA_THRESHOLD = 128;

// One filled rectangle, one pixel high, per run of pixels that are solid enough to hit.
platform::display::SpritePtr hitShapeOf(const platform::display::BitmapData& pixels) {
    auto shape = std::make_shared<platform::display::Sprite>();
    auto& graphics = shape->graphics();
    graphics.beginFill(0xFF0000);
    for (int y = 0; y < pixels.height(); ++y) {
        int runStart = -1;
        // x goes one past the last column so that a run touching the right edge is closed too:
        // with width 4 and columns 2 and 3 solid, x = 4 counts as not solid and draws a rectangle
        // at 2 of width 2.
        for (int x = 0; x <= pixels.width(); ++x) {
            const bool solid = x < pixels.width() && (pixels.getPixel32(x, y) >> 24) >= HIT_ALPHA_THRESHOLD;
            if (solid && runStart < 0) {
                runStart = x;
            } else if (!solid && runStart >= 0) {
                graphics.drawRect(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    graphics.endFill();
    return shape;
}

} // namespace

ButtonController::ButtonController(MovieClipPtr clip, ButtonStateSetter setButtonState, bool changeHitArea)
    : _clip(std::move(clip)) {
    // The hit shape is made from the clip as it stands on its last frame, so this jump comes
    // before makeHitArea().
    _clip->gotoAndStop(_clip->totalFrames());
    if (changeHitArea) {
        makeHitArea();
    }
    _clip->setMouseChildren(false);
    _clip->setButtonMode(true);
    _clip->setMouseEnabled(true);
    _clip->setTabEnabled(false);
    listenForPointer();
    // The setter is added before the first apply, so it also receives the initial up frame.
    updateStateSignal.add(setButtonState ? setButtonState
                                         : ButtonStateSetter(&ButtonController::setDefaultButtonState));
    updateStateSignal.apply(_clip, FRAME_UP);
}

// The delayed call captures this, so a press still pending must not outlive the button. The
// scheduler pointer is set only while one is pending.
ButtonController::~ButtonController() {
    if (_pressScheduler) {
        _pressScheduler->cancel(_simulatedPress);
    }
}

void ButtonController::setDefaultButtonState(const MovieClipPtr& clip, std::int32_t frame) {
    clip->gotoAndStop(frame);
}

void ButtonController::setActive(bool active) {
    if (active == _active) {
        return;
    }
    _active = active;
    redraw();
}

void ButtonController::setEnabled(bool enabled) {
    if (enabled == this->enabled()) {
        return;
    }
    // The button mode has to change before redraw(), because chooseFrame() reads enabled() from
    // it. Listeners of the enabled signal run after the new look has been sent.
    _clip->setButtonMode(enabled);
    _clip->setMouseEnabled(enabled);
    redraw();
    enabledChangedSignal.apply();
}

void ButtonController::simulateKeyPress() {
    if (_pressScheduler) {
        return;
    }
    // The pointer marks the press as showing and also names the scheduler that holds the timer, so
    // that a cancel goes to the same one.
    _pressScheduler = &platform::loop::CurrentScheduler::get();
    _simulatedPress = _pressScheduler->callLater(SIMULATED_PRESS_MS, [this] { endSimulatedPress(); });
    redraw();
}

void ButtonController::endSimulatedPress() {
    // Cleared before the redraw, or chooseFrame() would still show the press.
    _pressScheduler = nullptr;
    _simulatedPress = 0;
    redraw();
}

void ButtonController::makeHitArea() {
    auto area = std::dynamic_pointer_cast<platform::display::Sprite>(_clip->getChildByName("hitarea"));
    // A "hitarea" child that is not a Sprite counts as absent. Sizes are rounded up so that a clip
    // 40.2 wide gets 41 columns and keeps its partly covered edge.
    if (!area) {
        platform::display::BitmapData pixels(static_cast<int>(std::ceil(_clip->width())),
                                             static_cast<int>(std::ceil(_clip->height())), true, 0);
        pixels.draw(*_clip);
        area = hitShapeOf(pixels);
    }
    _clip->setHitArea(area);
    _clip->addChild(area);
    area->setVisible(false);
}

void ButtonController::listenForPointer() {
    _clipListeners.add(
        *_clip, MouseEvent::ROLL_OVER,
        platform::events::typedListener<MouseEvent>([this](const std::shared_ptr<MouseEvent>& event) {
            // Back over the clip, the clip's own MOUSE_UP reports the release, so the stage
            // listener is dropped. With the button still held the clip looks pressed again.
            stopListeningForStageRelease();
            _pointerState = event->buttonDown() ? PointerState::InsidePressed : PointerState::Inside;
            redraw();
        }));
    _clipListeners.add(*_clip, MouseEvent::ROLL_OUT, [this](const platform::events::EventPtr&) {
        _pointerState = PointerState::Outside;
        redraw();
        // _clickTriggered stays set while a press is dragged outside, which keeps the over frame
        // until the stage reports the release.
        if (_clickTriggered) {
            listenForStageRelease();
        }
    });
    _clipListeners.add(*_clip, MouseEvent::MOUSE_DOWN, [this](const platform::events::EventPtr&) {
        _pointerState = PointerState::InsidePressed;
        _clickTriggered = true;
        redraw();
    });
    _clipListeners.add(*_clip, MouseEvent::MOUSE_UP, [this](const platform::events::EventPtr&) {
        _pointerState = PointerState::Inside;
        _clickTriggered = false;
        redraw();
    });
}

void ButtonController::listenForStageRelease() {
    const auto stage = _clip->stage();
    // Leaving the clip again while already listening must not add a second listener.
    if (!stage || !_stageListeners.empty()) {
        return;
    }
    _stageListeners.add(*stage, MouseEvent::MOUSE_UP, [this](const platform::events::EventPtr&) {
        stopListeningForStageRelease();
        _clickTriggered = false;
        redraw();
    });
}

void ButtonController::stopListeningForStageRelease() {
    _stageListeners.clear();
}

// Disabled outranks a press, and a press outranks hovering. The active offset comes last: a
// pressed active button gets 3 + 4 = 7, a disabled active one 4 + 4 = 8.
std::int32_t ButtonController::chooseFrame() const {
    std::int32_t frame = FRAME_UP;
    if (!enabled()) {
        frame = FRAME_DISABLED;
    } else if (_clickTriggered) {
        frame = _pointerState == PointerState::InsidePressed ? FRAME_DOWN : FRAME_OVER;
    } else if (_pointerState == PointerState::Inside) {
        frame = FRAME_OVER;
    }
    if (_pressScheduler) {
        // A button already held down shows up instead, so the simulated press remains visible.
        frame = frame == FRAME_DOWN ? FRAME_UP : FRAME_DOWN;
    }
    if (_active) {
        frame += FRAME_OFFSET_ACTIVE;
    }
    return frame;
}

void ButtonController::redraw() {
    updateStateSignal.apply(_clip, chooseFrame());
}

} // namespace ui
