#pragma once

#include <memory>
#include <vector>

#include "reels/slot/animation/GraphicClass.h"
#include "reels/slot/animation/IDisplayObjectFactory.h"
#include "reels/slot/model/IReelWindow.h"
#include "reels/slot/spin/IReelGraphic.h"

namespace slot::animation {

// The animation of the picture that the cell's reel shows for the cell's symbol: `animations`
// is ordered like the reel's symbol set.
class ReelGraphicSymbolLookupDisplayObjectFactory : public IDisplayObjectFactory {
public:
    ReelGraphicSymbolLookupDisplayObjectFactory(
        std::shared_ptr<model::IReelWindow> reelWindow = nullptr,
        std::vector<std::shared_ptr<spin::IReelGraphic>> reelGraphics = {},
        std::vector<GraphicClass> animations = {})
        : reelWindow(std::move(reelWindow)), reelGraphics(std::move(reelGraphics)),
          animations(std::move(animations)) {}

    // Throws std::invalid_argument when the reel has no graphic with a symbol mapper, and
    // std::out_of_range when the picture index has no animation.
    platform::display::DisplayObjectPtr create(const model::SymbolPos& pos) override;

    std::shared_ptr<model::IReelWindow> reelWindow;
    std::vector<std::shared_ptr<spin::IReelGraphic>> reelGraphics;
    std::vector<GraphicClass> animations;
};

} // namespace slot::animation
