/*
 * Shifts the field up by half of its text's growth, measured from the values taken at
 * construction, so repeated apply() calls do not add up.
 */
#include "reels/ui/VerticalAlignTextField.h"

namespace ui {

VerticalAlignTextField::VerticalAlignTextField(std::shared_ptr<platform::display::TextField> textField)
    : textField(std::move(textField)), originalY(this->textField->y()),
      originalTextHeight(this->textField->textHeight()) {}

void VerticalAlignTextField::apply() {
    // With y 100 and height 20 at the start, a height of 30 gives y 95.
    textField->setY(originalY - (textField->textHeight() - originalTextHeight) / 2);
}

} // namespace ui
