/*
 * Finds a row's amount field by a name built from the count, so 3 looks up "value3"; counts
 * outside 2 to 5 give null.
 */
#include "games/halvane/symbol/WinplanSymbol.h"

#include <string>

namespace halvane::symbol {

WinplanSymbol::WinplanSymbol(platform::display::MovieClipPtr clip) : _clip(std::move(clip)) {}

std::shared_ptr<platform::display::TextField> WinplanSymbol::value(int count) const {
    if (!_clip || count < 2 || count > 5) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<platform::display::TextField>(
        _clip->getChildByName("value" + std::to_string(count)));
}

} // namespace halvane::symbol
