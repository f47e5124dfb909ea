/*
 * Draws each reel picture once, up front, into a bitmap kept in _bitmapDatas under the picture's
 * own index, and takes the cell size from a background measured beforehand.
 */
#include "games/velkara/view/ReelSymbolGraphicSet.h"

#include "games/velkara/symbol/GameArt.h"
#include "platform/display/Sprite.h"
#include "reels/slot/spin/SymbolRenderer.h"

#include <cmath>

namespace velkara::view {

namespace {

constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;

} // namespace

ReelSymbolGraphicSet::ReelSymbolGraphicSet(const std::string& library,
                                           const std::array<std::string, 12>& pictures,
                                           const std::string& background) {
    const auto makeBackground = symbol::GameArt::graphic(library, background);
    if (const auto cell = makeBackground()) {
        // Rounds to the nearest whole pixel, so 99.6 becomes 100 where truncation would give 99.
        _width = static_cast<std::int32_t>(std::lround(cell->width()));
        _height = static_cast<std::int32_t>(std::lround(cell->height()));
    }
    _bitmapDatas.reserve(pictures.size());
    for (const std::string& picture : pictures) {
        const auto cell = std::make_shared<platform::display::Sprite>();
        // A display object has a single parent, so each cell gets a fresh background, added first
        // to lie beneath the picture.
        cell->addChild(makeBackground());
        cell->addChild(symbol::GameArt::graphic(library, picture)());
        _bitmapDatas.push_back(slot::spin::SymbolRenderer::render(*cell, false, false, OPAQUE_BLACK));
    }
}

} // namespace velkara::view
