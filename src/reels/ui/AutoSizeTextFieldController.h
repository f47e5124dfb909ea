#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"

namespace ui {

// Fits a text into the box the designer drew for its field by shrinking the font one step at
// a time, then aligns the field in that box. The box and the designed size are taken once, at
// construction, for every later text.
class AutoSizeTextFieldController {
public:
    // xAlign and yAlign are "left", "center", "right" or "none"; for yAlign "left" is the top
    // and "right" the bottom. The field sizes itself around its text from now on.
    explicit AutoSizeTextFieldController(std::shared_ptr<platform::display::TextField> textField,
                                         std::string xAlign = "center", std::string yAlign = "center",
                                         std::uint32_t minFontSize = 10);

    void setText(const std::string& value);
    // The largest size from the designed one down to the minimum at which the text fits (the
    // minimum when none does), then the alignment.
    void applyFormating();

    std::shared_ptr<platform::display::TextField> textField;

private:
    void applySize(std::uint32_t size);
    bool fits() const;

    platform::display::Rectangle _bound;
    std::uint32_t _maxFontSize;
    std::uint32_t _minFontSize;
    std::string _xAlign;
    std::string _yAlign;
};

} // namespace ui
