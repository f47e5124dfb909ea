/*
 * Calls the stored graphic class for each request, whatever the cell is.
 */
#include "reels/slot/animation/StaticDisplayObjectFactory.h"

namespace slot::animation {

platform::display::DisplayObjectPtr StaticDisplayObjectFactory::create(const model::SymbolPos&) {
    return symbol ? symbol() : nullptr;
}

} // namespace slot::animation
