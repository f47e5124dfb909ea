/*
 * Stores the text before signalling, so a listener that reads state() at once gets the new one.
 */
#include "reels/ui/external/NamedState.h"

namespace ui::external {

void NamedState::setState(std::string state) {
    _state = std::move(state);
    _updateSignal.apply();
}

} // namespace ui::external
