/*
 * Serves the strips, reel count and floor count handed to its constructor, and reads one reel of a
 * window back as a list for comparison; the symbol count is fixed at 10 and the win line table
 * stays empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "reels/slot/model/IReelWindow.h"
#include "reels/slot/model/ISlotStaticModel.h"

namespace slot::model {

// A static model given by its strips, all reels of the same height.
class FixedStaticModel final : public ISlotStaticModel {
public:
    // A negative count takes the number of reels from the strips; a count above that number gives
    // reels without a strip.
    FixedStaticModel(std::int32_t floors, std::vector<ReelStrip> strips, std::int32_t reels = -1)
        : _floors(floors), _reels(reels < 0 ? static_cast<std::int32_t>(strips.size()) : reels),
          _strips(std::move(strips)) {}

    std::int32_t numReels() const override { return _reels; }
    std::int32_t numVisibleSymbols() const override { return _floors; }
    std::int32_t getNumFloors(std::int32_t) const override { return _floors; }
    std::int32_t numSymbols() const override { return 10; }
    const std::vector<ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    std::int32_t _floors;
    // Must stay declared before _strips: members are initialised in this order, and the count
    // reads the strips argument before it is moved from.
    std::int32_t _reels;
    std::vector<ReelStrip> _strips;
    std::vector<std::vector<std::int32_t>> _lines;
};

inline std::vector<std::int32_t> column(const IReelWindow& window, std::int32_t reel) {
    std::vector<std::int32_t> symbols;
    for (std::int32_t floor = 0; floor < window.getNumFloors(reel); ++floor) {
        symbols.push_back(window.getSymbolAt(SymbolPos{reel, floor}));
    }
    return symbols;
}

} // namespace slot::model
