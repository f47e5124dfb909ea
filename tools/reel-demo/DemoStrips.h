/*
 * Serves a fixed slot model from strips built once in the constructor; the strip count is the reel
 * count, and the getters return references into the object, so they hold only as long as it lives.
 */
#pragma once

#include "reels/slot/model/ISlotStaticModel.h"

namespace reeldemo {

// Fixed reel strips over the six demo symbols, three visible rows.
class DemoStrips final : public slot::model::ISlotStaticModel {
public:
    explicit DemoStrips(std::int32_t numReels);

    std::int32_t numReels() const override { return static_cast<std::int32_t>(_strips.size()); }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    // Every reel has the same height, so the reel index is ignored.
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return SYMBOLS; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    // Stays empty: the demo is given its win cells directly.
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

    static constexpr std::int32_t ROWS = 3;
    // Must stay above the highest value in the strips, which is 5.
    static constexpr std::int32_t SYMBOLS = 6;

private:
    std::vector<slot::model::ReelStrip> _strips;
    std::vector<std::vector<std::int32_t>> _lines;
};

} // namespace reeldemo
