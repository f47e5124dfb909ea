/*
 * Provides a popup background clip that starts playing once it reaches the stage, passes text
 * display on to its parent form and keeps one callback for the end of hiding.
 */
#include "host/client/interfaces/util/popup/PopupMessageBase.h"

#include "gui/forms/winForm/WinForm.h"
#include "platform/display/DisplayEvents.h"

namespace client::interfaces::util::popup {

std::shared_ptr<PopupMessageBase> PopupMessageBase::create() {
    std::shared_ptr<PopupMessageBase> clip(new PopupMessageBase());
    // The clip owns this subscription, so capturing a shared pointer would make the clip keep
    // itself alive.
    std::weak_ptr<PopupMessageBase> weak = clip;
    clip->_subscriptions.add(*clip, platform::display::DisplayEvents::ADDED_TO_STAGE,
                             [weak](const platform::events::EventPtr&) {
                                 if (auto self = weak.lock()) {
                                     self->play();
                                 }
                             });
    clip->gotoAndStop(1);
    return clip;
}

void PopupMessageBase::showText() {
    if (auto form = std::dynamic_pointer_cast<forms::winform::WinForm>(parent())) {
        form->showText();
    }
}

void PopupMessageBase::startHideAnimation(std::function<void()> callback) {
    _hideCallback = std::move(callback);
}

void PopupMessageBase::hideAnimationCompleted() {
    if (_hideCallback) {
        // Calling a copy lets the callback clear or replace _hideCallback while it runs, for
        // example through stopContent.
        auto callback = _hideCallback;
        callback();
    }
}

void PopupMessageBase::stopContent() {
    _subscriptions.clear();
    _hideCallback = nullptr;
}

} // namespace client::interfaces::util::popup
