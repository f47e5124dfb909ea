/*
 * Looks an element's two children up by name, so that whoever holds a value can use both pointers
 * unchecked.
 */
#include "games/dravosklib/symbol/InfoText.h"

namespace dravosklib::symbol {

std::optional<InfoText>
InfoText::of(const std::shared_ptr<platform::display::DisplayObjectContainer>& element) {
    if (!element) {
        return std::nullopt;
    }
    // A text child that is no TextField casts to null and counts as missing.
    InfoText found{element->getChildByName(SYMBOL),
                   std::dynamic_pointer_cast<platform::display::TextField>(element->getChildByName(TEXT))};
    if (!found.symbol || !found.text) {
        return std::nullopt;
    }
    return found;
}

} // namespace dravosklib::symbol
