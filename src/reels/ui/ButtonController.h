#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/TimerQueue.h"
#include "reels/utils/MultiFunction.h"

namespace platform::loop {
class Scheduler;
}

namespace ui {

// Turns a designed timeline clip into a button: the clip's frame follows the pointer, the
// enabled flag and the active (toggled) flag, a hit area follows the clip's visible pixels, and
// a key can show a short simulated press. It sends no click of its own: callers listen for the
// platform's click on `mouseEventDispatcher()`.
class ButtonController {
public:
    static constexpr std::int32_t FRAME_UP = 1;
    static constexpr std::int32_t FRAME_OVER = 2;
    static constexpr std::int32_t FRAME_DOWN = 3;
    static constexpr std::int32_t FRAME_DISABLED = 4;
    static constexpr std::int32_t FRAME_OFFSET_ACTIVE = 4;
    static constexpr double SIMULATED_PRESS_MS = 100;

    using ButtonStateSetter = utils::Callable<platform::display::MovieClipPtr, std::int32_t>;

    // Without a setter the clip shows the chosen frame and stops there. With changeHitArea the
    // clip's "hitarea" child, or else a shape made of its pixels with alpha 128 or more, becomes
    // its hit area.
    explicit ButtonController(platform::display::MovieClipPtr clip,
                              ButtonStateSetter setButtonState = nullptr, bool changeHitArea = true);
    ~ButtonController();
    ButtonController(const ButtonController&) = delete;
    ButtonController& operator=(const ButtonController&) = delete;

    static void setDefaultButtonState(const platform::display::MovieClipPtr& clip, std::int32_t frame);

    const platform::display::MovieClipPtr& displayObject() const { return _clip; }
    platform::events::EventDispatcher& mouseEventDispatcher() const { return *_clip; }

    bool active() const { return _active; }
    void setActive(bool active);
    bool enabled() const { return _clip->buttonMode(); }
    void setEnabled(bool enabled);
    bool visible() const { return _clip->visible(); }
    void setVisible(bool visible) { _clip->setVisible(visible); }

    // Shows a press for 100 ms; a call while one shows does nothing.
    void simulateKeyPress();

    // Called with (clip, frame) whenever the look must change.
    utils::MultiFunction<platform::display::MovieClipPtr, std::int32_t> updateStateSignal;
    utils::MultiFunction<> enabledChangedSignal;

private:
    enum class PointerState { Outside, Inside, InsidePressed };

    void makeHitArea();
    void listenForPointer();
    void listenForStageRelease();
    void stopListeningForStageRelease();
    void endSimulatedPress();
    std::int32_t chooseFrame() const;
    void redraw();

    platform::display::MovieClipPtr _clip;
    bool _active = false;
    PointerState _pointerState = PointerState::Outside;
    bool _clickTriggered = false;
    platform::loop::Scheduler* _pressScheduler = nullptr;
    platform::loop::TimerId _simulatedPress = 0;
    platform::events::Subscriptions _clipListeners;
    platform::events::Subscriptions _stageListeners;
};

} // namespace ui
