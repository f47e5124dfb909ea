/*
 * Passes frame and amount changes on to one pay-table row, skipping a clip or text field the row
 * does not have.
 */
#include "games/halvane/view/WinplanElement.h"

namespace halvane::view {

void WinplanElement::setFrame(int frame) {
    const auto& clip = _row.clip();
    // Frames count from 1, so 0 is refused too.
    if (clip && frame > 0 && frame <= clip->totalFrames()) {
        clip->gotoAndStop(frame);
    }
}

void WinplanElement::setValue(int count, const std::string& text) {
    if (const auto field = _row.value(count)) {
        field->setText(text);
    }
}

} // namespace halvane::view
