/*
 * Keeps a button's label and icon in step with the frame it shows, and fills its text from a
 * translation key. The two state setters build on each other: the spin variant runs the plain one
 * and then dims the icon as well.
 */
#include "slotgame/components/panel/PanelButton.h"

#include "platform/display/TextField.h"
#include "reels/ui/ButtonController.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/view/GameSounds.h"

namespace components::panel {

using ui::ButtonController;

const platform::sound::SoundPtr& PanelButton::clickSound() {
    return common::view::GameSounds::get("panel", "button");
}

platform::display::DisplayObjectPtr PanelButton::getLabel(const platform::display::MovieClipPtr& button) {
    return button ? button->getChildByName("label") : nullptr;
}

platform::display::DisplayObjectPtr PanelButton::getIcon(const platform::display::MovieClipPtr& button) {
    return button ? button->getChildByName("icon") : nullptr;
}

void PanelButton::translateButton(const platform::display::MovieClipPtr& button, const std::string& key) {
    if (const auto label = std::dynamic_pointer_cast<platform::display::TextField>(getLabel(button))) {
        label->setText(common::localization::BrivaneLocalization::translate(key));
    }
}

void PanelButton::setButtonAlpha(const platform::display::DisplayObjectPtr& object, std::int32_t frame) {
    if (!object) {
        return;
    }
    // The active set repeats the frames at an offset, so disabled occurs twice: at 4, and at 4
    // plus the offset of 4, which is 8.
    const bool disabled = frame == ButtonController::FRAME_DISABLED ||
                          frame == ButtonController::FRAME_DISABLED + ButtonController::FRAME_OFFSET_ACTIVE;
    object->setAlpha(disabled ? 0.5 : 1);
}

void PanelButton::setButtonState(const platform::display::MovieClipPtr& button, std::int32_t frame) {
    // The button itself must not be null here; only a missing label or icon is tolerated.
    button->gotoAndStop(frame);
    setButtonAlpha(getLabel(button), frame);
}

void PanelButton::setSpinButtonState(const platform::display::MovieClipPtr& button, std::int32_t frame) {
    setButtonState(button, frame);
    setButtonAlpha(getIcon(button), frame);
}

} // namespace components::panel
