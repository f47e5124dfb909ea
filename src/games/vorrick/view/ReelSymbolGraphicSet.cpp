/*
 * Renders the symbols to bitmaps once, at construction. The background clip gives the set its size
 * and is then lent to each symbol in turn while that symbol is drawn.
 */
#include "games/vorrick/view/ReelSymbolGraphicSet.h"

#include "games/vorrick/ReelSymbols.h"
#include "platform/display/DisplayObjectContainer.h"
#include "reels/slot/spin/SymbolRenderer.h"

#include <cmath>

namespace vorrick::view {

namespace {

constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

} // namespace

ReelSymbolGraphicSet::ReelSymbolGraphicSet() {
    const platform::display::DisplayObjectPtr background = ReelSymbols::graphic(ReelSymbols::background)();
    // Rounds to the nearest whole pixel, where a plain cast would cut 99.9 down to 99.
    _width = static_cast<std::int32_t>(std::lround(background->width()));
    _height = static_cast<std::int32_t>(std::lround(background->height()));
    _bitmapDatas.reserve(ReelSymbols::SYMBOLS.size());
    for (std::int32_t id = 0; id < vorricklib::model::Constants::NUM_SYMBOLS; ++id) {
        const auto picture = ReelSymbols::symbol(id)();
        // The one background moves from symbol to symbol as its lowest child.
        if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(picture)) {
            container->addChildAt(background, 0);
        }
        // Must happen inside the loop: the next symbol takes the background away from this one.
        // Pushing in id order makes the index equal the id.
        _bitmapDatas.push_back(slot::spin::SymbolRenderer::render(*picture, false, false, OPAQUE_WHITE));
    }
}

} // namespace vorrick::view
