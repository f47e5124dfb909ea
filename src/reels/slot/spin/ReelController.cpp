/*
 * Keeps one long-lived mapper per reel and rewrites it in place, so whoever got a mapper from here
 * sees each new stop without asking again.
 */
#include "reels/slot/spin/ReelController.h"

namespace slot::spin {

ReelController::ReelController(const model::IReelPosition& reelPosition) {
    for (std::size_t reel = 0; reel < reelPosition.pos().size(); ++reel) {
        _mappers.push_back(std::make_shared<StaticReelSymbolMapper>());
    }
    setReelPosition(reelPosition);
}

void ReelController::setReelPosition(const model::IReelPosition& reelPosition) {
    const std::vector<std::int32_t>& stops = reelPosition.pos();
    // The number of reels stays as constructed: surplus stops are ignored, and reels without a
    // stop keep their old values.
    for (std::size_t reel = 0; reel < _mappers.size() && reel < stops.size(); ++reel) {
        _mappers[reel]->pos = stops[reel];
        // Takes the strip's address, so the strip must outlive its use through the mapper.
        _mappers[reel]->symbols = &reelPosition.getReelStrip(static_cast<std::int32_t>(reel));
    }
}

std::shared_ptr<ICloneableReelSymbolMapper> ReelController::getStopSymbolMapper(std::int32_t reelIdx) const {
    if (reelIdx < 0 || reelIdx >= numReels()) {
        return nullptr;
    }
    return _mappers[reelIdx];
}

} // namespace slot::spin
