/*
 * Switches one pay table entry between its lit and unlit frame and writes its value text, directly
 * on the shared symbol's parts.
 */
#include "games/quintel/WinplanElement.h"

namespace quintel {

void WinplanElement::lightOn() {
    _symbol->clip()->gotoAndStop(WinplanSymbol::FRAME_WIN);
}

void WinplanElement::lightOff() {
    _symbol->clip()->gotoAndStop(WinplanSymbol::FRAME_NO_WIN);
}

void WinplanElement::setValue(const std::string& text) {
    _symbol->value()->setText(text);
}

} // namespace quintel
