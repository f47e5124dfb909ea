/*
 * Finds a cell's animation in two lookups: the reel window gives the symbol, and the mapper of
 * that reel's graphic turns it into an index into the animations.
 */
#include "reels/slot/animation/ReelGraphicSymbolLookupDisplayObjectFactory.h"

#include <stdexcept>

#include "reels/slot/spin/ReelGraphicBase.h"

namespace slot::animation {

platform::display::DisplayObjectPtr
ReelGraphicSymbolLookupDisplayObjectFactory::create(const model::SymbolPos& pos) {
    const std::int32_t symbol = reelWindow->getSymbolAt(pos);
    // A reel out of range, a null graphic and a graphic of another type all end as null here, so
    // one check covers them.
    const auto* graphic =
        pos.reel >= 0 && static_cast<std::size_t>(pos.reel) < reelGraphics.size()
            ? dynamic_cast<const spin::ReelGraphicBase*>(reelGraphics[std::size_t(pos.reel)].get())
            : nullptr;
    if (!graphic) {
        throw std::invalid_argument("ReelGraphicSymbolLookupDisplayObjectFactory: reel " +
                                    std::to_string(pos.reel) + " has no reel graphic with a symbol mapper");
    }
    const std::int32_t index = graphic->graphicSymbolMapper()->getSymbol(symbol);
    // An empty entry counts as missing, because calling it below would fail.
    if (index < 0 || static_cast<std::size_t>(index) >= animations.size() ||
        !animations[std::size_t(index)]) {
        throw std::out_of_range("ReelGraphicSymbolLookupDisplayObjectFactory: no animation for picture " +
                                std::to_string(index));
    }
    return animations[static_cast<std::size_t>(index)]();
}

} // namespace slot::animation
