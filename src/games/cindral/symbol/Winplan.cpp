/*
 * Puts the pay-table elements back to their ready frame and skips null entries in the list.
 */
#include "games/cindral/symbol/Winplan.h"

namespace cindral::symbol {

void Winplan::stopElement(const std::vector<platform::display::MovieClipPtr>& elements) {
    for (const auto& element : elements) {
        if (element) {
            element->gotoAndStop(FRAME_READY);
        }
    }
}

} // namespace cindral::symbol
