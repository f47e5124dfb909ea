/*
 * Switches the button between its icon with the default label and an owner's label, and aligns the
 * text again after each change.
 */
#include "slotgame/buttonstack/PrimaryButton.h"

namespace buttonstack {

PrimaryButton::PrimaryButton(std::shared_ptr<ui::ButtonController> controller,
                             std::shared_ptr<platform::display::TextField> field,
                             platform::display::DisplayObjectPtr icon, std::string defaultLabel)
    : CommonButtonAdapter(std::move(controller), std::move(field)), _icon(std::move(icon)),
      _defaultLabel(std::move(defaultLabel)) {
    if (textField) {
        _align = std::make_unique<ui::VerticalAlignTextField>(textField);
    }
}

void PrimaryButton::setLabel(const std::optional<std::string>& label) {
    if (_icon) {
        // A label that is set but empty still counts as a label and hides the icon.
        _icon->setVisible(!label.has_value());
    }
    CommonButtonAdapter::setLabel(label ? *label : _defaultLabel);
    // Runs last, so that it works on the new text.
    if (_align) {
        _align->apply();
    }
}

} // namespace buttonstack
