#include "shell/util/Common.h"

#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/services/gui/MessagesController.h"
#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <vector>

namespace util {

namespace {

using client::interfaces::gui::ConfigFormModel;
using client::interfaces::gui::WinFormEvent;
using services::gui::MessagesController;

// The message boxes of the popups still up: each lives until its popup closes, since it is the
// one that hands the pressed button to the callback.
std::vector<std::unique_ptr<MessagesController>>& openBoxes() {
    static std::vector<std::unique_ptr<MessagesController>> boxes;
    return boxes;
}

void dropBox(const MessagesController* box) {
    auto& boxes = openBoxes();
    boxes.erase(
        std::remove_if(boxes.begin(), boxes.end(), [box](const auto& held) { return held.get() == box; }),
        boxes.end());
}

} // namespace

void Common::toggleSound() {
    auto& mixer = platform::sound::SoundMixer::instance();
    mixer.setVolume(mixer.volume() == 0 ? 1 : 0);
}

bool Common::isSoundOn() {
    return platform::sound::SoundMixer::instance().volume() != 0;
}

void Common::feedBackForm(const std::string& title, const std::string& message, int messageType,
                          int optionType,
                          const std::shared_ptr<platform::display::DisplayObjectContainer>& parentMc,
                          client::interfaces::gui::FormCallback callBack, int messageLevel) {
    auto request = std::make_shared<ConfigFormModel>(title, message, nullptr, messageType, optionType,
                                                     parentMc, std::move(callBack), std::nullopt,
                                                     std::nullopt, false, messageLevel, false, -1, -1);
    request->setRotate(params::MobileParameter::getRotationFactor());
    auto form = std::make_shared<forms::winform::WinForm>();
    auto box = std::make_unique<MessagesController>();
    // A popup that found no clip to go in never closes: its box is not kept.
    if (box->showMessage(request, form) == MessagesController::REFUSED || !form->parent()) {
        return;
    }
    // Below the box's own listener, so the callback has run when the box goes.
    const MessagesController* shown = box.get();
    form->addEventListener(
        WinFormEvent::FORM_CLOSED, [shown](const platform::events::EventPtr&) { dropBox(shown); }, -1);
    openBoxes().push_back(std::move(box));
}

void Common::killAllSounds() {
    platform::sound::SoundMixer::instance().stopAll();
}

} // namespace util
