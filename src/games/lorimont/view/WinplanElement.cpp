/*
 * Shows one win plan field by moving its clip between two frames and replacing its text.
 */
#include "games/lorimont/view/WinplanElement.h"

#include "platform/display/TextField.h"

namespace lorimont::view {

WinplanElement::WinplanElement(platform::display::MovieClipPtr field) : _field(std::move(field)) {}

void WinplanElement::light(bool on) {
    _field->gotoAndStop(on ? 2 : 1);
}

void WinplanElement::value(const std::string& text) {
    const auto amount =
        std::dynamic_pointer_cast<platform::display::TextField>(_field->getChildByName(AMOUNT));
    // A clip without a text field of that name keeps its look, and the value is dropped.
    if (!amount) {
        return;
    }
    // Read before the text changes and applied again afterwards.
    const auto format = amount->getTextFormat();
    amount->setText(text);
    amount->setTextFormat(format);
}

} // namespace lorimont::view
