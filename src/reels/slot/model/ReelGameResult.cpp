/*
 * Computes window cells from stop indexes and the model's strips, with getSymbolAt() reading its
 * strip through getReelStrip().
 */
#include "reels/slot/model/ReelGameResult.h"

#include <algorithm>

namespace slot::model {

namespace {
// A lasting object, so that getReelStrip() can return a reference for an unknown reel.
const ReelStrip noStrip;
}

ReelGameResult::ReelGameResult(std::shared_ptr<const ISlotStaticModel> slotStaticModel)
    : _slotStaticModel(std::move(slotStaticModel)), _pos(std::max(_slotStaticModel->numReels(), 0), 0) {}

const ReelStrip& ReelGameResult::getReelStrip(std::int32_t reel) const {
    const std::vector<ReelStrip>& strips = _slotStaticModel->reelSymbols();
    if (reel < 0 || static_cast<std::size_t>(reel) >= strips.size()) {
        return noStrip;
    }
    return strips[reel];
}

std::int32_t ReelGameResult::numReels() const {
    return _slotStaticModel->numReels();
}

std::int32_t ReelGameResult::getNumFloors(std::int32_t reel) const {
    return _slotStaticModel->getNumFloors(reel);
}

std::int32_t ReelGameResult::getSymbolAt(const SymbolPos& p) const {
    const ReelStrip& strip = getReelStrip(p.reel);
    // A negative reel has already produced the empty strip, so the cast sees no negative value.
    if (strip.empty() || static_cast<std::size_t>(p.reel) >= _pos.size()) {
        return NO_SYMBOL;
    }
    // Stop positions come from the server; wrap every index onto the strip rather than trust it.
    const auto length = static_cast<std::int64_t>(strip.size());
    // On a strip of 30, stop 29 and floor 2 give 31 % 30 = 1.
    std::int64_t index = (static_cast<std::int64_t>(_pos[p.reel]) + p.floor) % length;
    // The remainder keeps the sign: index -1 becomes 29 on a strip of 30.
    if (index < 0) {
        index += length;
    }
    return strip[static_cast<std::size_t>(index)];
}

} // namespace slot::model
