#pragma once

#include <memory>

#include "platform/display/TextField.h"

namespace ui {

// Keeps a field's text vertically centred on where the designer put it as its height changes.
class VerticalAlignTextField {
public:
    explicit VerticalAlignTextField(std::shared_ptr<platform::display::TextField> textField);

    // Re-centres the field after its text has changed.
    void apply();

    std::shared_ptr<platform::display::TextField> textField;
    double originalY;
    double originalTextHeight;
};

} // namespace ui
