/*
 * The constructor does all the work: it makes and measures the background once, then creates each
 * symbol clip, puts the background beneath it and renders it before going on to the next.
 */
#include "games/cindral/view/ReelSymbolGraphicSet.h"

#include "games/cindral/model/Constants.h"
#include "games/cindral/symbol/ReelSymbols.h"
#include "platform/display/DisplayObjectContainer.h"
#include "reels/slot/spin/SymbolRenderer.h"

#include <cmath>

namespace cindral::view {

namespace {

constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;

} // namespace

ReelSymbolGraphicSet::ReelSymbolGraphicSet(const slot::animation::GraphicClass& backgroundClass) {
    const platform::display::DisplayObjectPtr background = backgroundClass ? backgroundClass() : nullptr;
    // Without a background the size fields keep the values the base gave them, and the symbols are
    // still rendered.
    if (background) {
        _width = static_cast<std::int32_t>(std::lround(background->width()));
        _height = static_cast<std::int32_t>(std::lround(background->height()));
    }
    _bitmapDatas.reserve(model::Constants::NUM_SYMBOLS);
    for (std::int32_t id = 0; id < model::Constants::NUM_SYMBOLS; ++id) {
        const auto picture = symbol::ReelSymbols::symbol(id)();
        // The one background moves from symbol to symbol as its lowest child.
        if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(picture);
            container && background) {
            container->addChildAt(background, 0);
        }
        // Rendering belongs inside the loop, because the next pass takes the background out of
        // this clip. Pushing in id order is what makes the index equal the id.
        _bitmapDatas.push_back(
            slot::spin::SymbolRenderer::render(*picture, id != model::Constants::CND, false, OPAQUE_BLACK));
    }
}

} // namespace cindral::view
