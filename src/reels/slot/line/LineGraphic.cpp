/*
 * Switches a graphic's visibility and, when showing it, redraws only if the requested line differs
 * from its current selection.
 */
#include "reels/slot/line/LineGraphic.h"

namespace slot::line {

void LineGraphic::showLine(ILineGraphic& lineGraphic, bool on, std::int32_t line) {
    if (const auto object = lineGraphic.displayObject()) {
        object->setVisible(on);
    }
    if (on && lineGraphic.line() != line) {
        lineGraphic.setLine(line);
        lineGraphic.updateGraphic();
    }
}

} // namespace slot::line
