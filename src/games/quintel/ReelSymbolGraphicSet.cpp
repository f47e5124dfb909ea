#include "games/quintel/ReelSymbolGraphicSet.h"

#include "games/quintel/GameGraphics.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace quintel {

namespace {

// Opaque bitmaps start black, so that a cell the art leaves open shows no stale pixels.
constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;

} // namespace

ReelSymbolGraphicSet::ReelSymbolGraphicSet(const slot::animation::GraphicClass& backgroundClass) {
    platform::display::DisplayObjectPtr background = backgroundClass ? backgroundClass() : nullptr;
    if (background) {
        _width = static_cast<std::int32_t>(std::lround(background->width()));
        _height = static_cast<std::int32_t>(std::lround(background->height()));
    }
    const int bitmapWidth = std::max(_width, 1);
    const int bitmapHeight = std::max(_height, 1);
    _bitmapDatas.reserve(quintellib::Constants::NUM_SYMBOLS);
    for (int id = 0; id < quintellib::Constants::NUM_SYMBOLS; ++id) {
        auto bitmap =
            std::make_shared<platform::display::BitmapData>(bitmapWidth, bitmapHeight, false, OPAQUE_BLACK);
        const auto picture = GameGraphics::symbol(id)();
        if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(picture)) {
            clip->gotoAndStop(1);
        }
        // The one background moves from picture to picture as its bottom child.
        if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(picture);
            container && background) {
            container->addChildAt(background, 0);
        }
        bitmap->draw(*picture);
        _bitmapDatas.push_back(std::move(bitmap));
    }
}

} // namespace quintel
