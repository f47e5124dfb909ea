/*
 * Renders each named still once and stores the results in the order of STILLS, so a bitmap's index
 * is the index of its name.
 */
#include "games/halvane/view/SymbolResource.h"

#include "games/halvane/symbol/ReelSymbols.h"
#include "reels/slot/spin/SymbolRenderer.h"

#include <algorithm>

namespace halvane::view {

namespace {

constexpr std::uint32_t BLACK = 0xFF000000;

} // namespace

SymbolResource::SymbolResource(const ArtClass& create) {
    for (const char* name : symbol::ReelSymbols::STILLS) {
        const auto still = create ? create(name) : nullptr;
        auto bitmap = still ? slot::spin::SymbolRenderer::render(*still, false, false, BLACK) : nullptr;
        // Only the first pass finds the table empty, so no later still can change the size; one of
        // another size is replaced by black, not scaled.
        if (_bitmapDatas.empty() && bitmap) {
            _width = bitmap->width();
            _height = bitmap->height();
        }
        if (!bitmap || bitmap->width() != _width || bitmap->height() != _height) {
            // With no size taken from a first still, the lower bound of 1 keeps both sides
            // positive.
            bitmap = std::make_shared<platform::display::BitmapData>(std::max(_width, 1),
                                                                     std::max(_height, 1), false, BLACK);
        }
        _bitmapDatas.push_back(std::move(bitmap));
    }
}

} // namespace halvane::view
