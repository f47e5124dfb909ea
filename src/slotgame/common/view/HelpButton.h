#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "reels/ui/ButtonController.h"

#include <functional>
#include <memory>

namespace common::view {

// A help bubble over the game: it fades in after a pause and goes when it is tapped. Its owner
// learns through the kill callback that the bubble is gone and may then let it go.
class HelpButton {
public:
    static constexpr double FADE_DELAY = 2;
    static constexpr double FADE_TIME = 1;

    HelpButton(std::shared_ptr<platform::display::DisplayObjectContainer> placeHolder,
               platform::display::MovieClipPtr clip, std::function<void()> killCallback);
    HelpButton(const HelpButton&) = delete;
    HelpButton& operator=(const HelpButton&) = delete;

    // The bubble keeps the frame the button controller leaves it on.
    static void setButtonState(const platform::display::MovieClipPtr& clip, std::int32_t frame);

    void activate();
    // Only while the bubble is shown; the kill callback is its last step.
    void deactivate();

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _placeHolder;
    std::unique_ptr<ui::ButtonController> _button;
    std::function<void()> _killCallback;
    platform::events::Subscriptions _clickListener;
};

} // namespace common::view
