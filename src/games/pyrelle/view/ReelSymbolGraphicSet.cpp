/*
 * Turns lists of picture names into the bitmaps of a reel or wheel symbol set, keeping the list
 * order, so a symbol's id is the position of its name.
 */
#include "games/pyrelle/view/ReelSymbolGraphicSet.h"

#include "games/pyrelle/symbol/ReelSymbol.h"
#include "reels/slot/spin/SymbolRenderer.h"

namespace pyrelle::view {

namespace {

template <typename Names>
void drawAll(const Names& names, std::vector<std::shared_ptr<platform::display::BitmapData>>& bitmaps,
             std::int32_t& width, std::int32_t& height) {
    for (const char* name : names) {
        const auto picture = symbol::ReelSymbol::graphic(name)();
        bitmaps.push_back(slot::spin::SymbolRenderer::render(*picture, false, true, 0));
    }
    // The first picture alone sets the size, so reordering the names can change it. An empty list
    // or a null first bitmap leaves width and height as they were.
    if (!bitmaps.empty() && bitmaps.front()) {
        width = bitmaps.front()->width();
        height = bitmaps.front()->height();
    }
}

} // namespace

ReelSymbolGraphicSet::ReelSymbolGraphicSet() {
    drawAll(symbol::ReelSymbol::reelSymbols, _bitmapDatas, _width, _height);
}

BonusReelSymbolGraphicSet::BonusReelSymbolGraphicSet(bool mirrored) {
    drawAll(mirrored ? symbol::WheelSymbol::reelSymbolsMirrored : symbol::WheelSymbol::reelSymbols,
            _bitmapDatas, _width, _height);
}

} // namespace pyrelle::view
