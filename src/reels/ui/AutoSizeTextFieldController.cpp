/*
 * Construction fixes the box and the largest font size, and each setText() fits the new text from
 * that size again, so a long text does not leave later ones small. The fit measures the field
 * itself: a size has to be applied before fits() can judge it. Code that changes the text directly
 * on the public field has to call applyFormating() afterwards.
 */
#include "reels/ui/AutoSizeTextFieldController.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

const std::string LEFT = "left";
const std::string CENTER = "center";
const std::string RIGHT = "right";
const std::string NONE = "none";

platform::display::Rectangle boxOf(const platform::display::TextField& field) {
    return {field.x(), field.y(), field.width(), field.height()};
}

// A field whose text mixes sizes has no designed size of its own; its default format's stands in.
std::uint32_t designedSize(const platform::display::TextField& field) {
    // A negative size becomes 0 before the cast to unsigned; 17.6 gives 18.
    const std::optional<double> size = field.getTextFormat().size;
    const double value = size ? *size : field.defaultTextFormat().size.value_or(12);
    return static_cast<std::uint32_t>(std::max(0.0, std::round(value)));
}

} // namespace

AutoSizeTextFieldController::AutoSizeTextFieldController(
    std::shared_ptr<platform::display::TextField> textField, std::string xAlign, std::string yAlign,
    std::uint32_t minFontSize)
    : textField(std::move(textField)), _minFontSize(std::max<std::uint32_t>(minFontSize, 1)),
      _xAlign(std::move(xAlign)), _yAlign(std::move(yAlign)) {
    // The box is read before autosizing is switched on, since that can resize the field; the bound
    // is the union of both boxes.
    const platform::display::Rectangle designed = boxOf(*this->textField);
    this->textField->setAutoSize(_xAlign == NONE ? LEFT : _xAlign);
    _bound = designed.unite(boxOf(*this->textField));
    _maxFontSize = designedSize(*this->textField);
}

void AutoSizeTextFieldController::setText(const std::string& value) {
    textField->setText(value);
    applyFormating();
}

void AutoSizeTextFieldController::applyFormating() {
    std::uint32_t size = _maxFontSize;
    applySize(size);
    // With sizes 14 down to 10, a failure at 10 makes size 9 and leaves the loop with 10 still
    // applied.
    while (!fits()) {
        --size;
        if (size < _minFontSize) {
            break;
        }
        applySize(size);
    }

    // Alignment needs the final width, so it follows the loop. In a box at x 10 of width 200, a
    // centred field of width 120 lands at 10 + 40 = 50. "none" leaves the coordinate alone.
    if (_xAlign == LEFT) {
        textField->setX(_bound.x);
    } else if (_xAlign == CENTER) {
        textField->setX(_bound.x + (_bound.width - textField->width()) / 2);
    } else if (_xAlign == RIGHT) {
        textField->setX(_bound.x + _bound.width - textField->width());
    }
    if (_yAlign == LEFT) {
        textField->setY(_bound.y);
    } else if (_yAlign == CENTER) {
        textField->setY(_bound.y + (_bound.height - textField->height()) / 2);
    } else if (_yAlign == RIGHT) {
        textField->setY(_bound.y + _bound.height - textField->height());
    }
}

void AutoSizeTextFieldController::applySize(std::uint32_t size) {
    platform::display::TextFormat format;
    format.size = size;
    textField->setTextFormat(format);
}

bool AutoSizeTextFieldController::fits() const {
    return textField->width() <= _bound.width && textField->height() <= _bound.height;
}

} // namespace ui
