/*
 * Shows a clip as a bubble, fades it in and takes it away on a tap or on the owner's call.
 * activate puts the clip on the place holder and starts listening; deactivate undoes both and ends
 * by telling the owner.
 */
#include "slotgame/common/view/HelpButton.h"

#include "platform/input/MouseEvent.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "slotgame/components/panel/PanelButton.h"

namespace common::view {

HelpButton::HelpButton(std::shared_ptr<platform::display::DisplayObjectContainer> placeHolder,
                       platform::display::MovieClipPtr clip, std::function<void()> killCallback)
    : _placeHolder(std::move(placeHolder)),
      _button(std::make_unique<ui::ButtonController>(std::move(clip), setButtonState)),
      _killCallback(std::move(killCallback)) {}

// Handed to the button controller as its frame setter; being empty, it leaves the clip's frame
// alone.
void HelpButton::setButtonState(const platform::display::MovieClipPtr&, std::int32_t) {}

void HelpButton::activate() {
    const auto& clip = _button->displayObject();
    _placeHolder->addChild(clip);
    // Hidden before the tween starts: the clip stays unseen for 2 seconds and is fully visible
    // after 3.
    clip->setAlpha(0);
    platform::tween::Tween fadeIn;
    fadeIn.to = {{"alpha", 1}};
    fadeIn.time = FADE_TIME;
    fadeIn.delay = FADE_DELAY;
    platform::tween::CurrentTweenEngine::get().addTween(clip, std::move(fadeIn));
    _clickListener.add(_button->mouseEventDispatcher(), platform::input::MouseEvent::CLICK,
                       [this](const platform::events::EventPtr&) {
                           components::panel::PanelButton::clickSound()->play();
                           deactivate();
                       });
}

void HelpButton::deactivate() {
    const auto& clip = _button->displayObject();
    // A tap may come before the fade ends, so the tween must be stopped here.
    platform::tween::CurrentTweenEngine::get().removeTweens(*clip, {"alpha"});
    _placeHolder->removeChild(clip);
    _clickListener.clear();
    // The owner may let this bubble go here, so nothing may follow.
    const std::function<void()> kill = std::move(_killCallback);
    // A moved-from function has no defined content, so it is cleared. The call goes through the
    // local kill, which survives the bubble's deletion.
    _killCallback = nullptr;
    if (kill) {
        kill();
    }
}

} // namespace common::view
