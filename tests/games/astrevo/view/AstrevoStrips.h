/*
 * Serves fixed reel data through the slot model interface, so that tests can pick stops from known
 * strips. The two vector getters return references into the object, which must therefore outlive
 * their use.
 */
#pragma once

#include "games/quintellib/Constants.h"
#include "reels/slot/model/ISlotStaticModel.h"

#include <vector>

namespace astrevo::testing {

// The strips and paylines of the local game server's Astrevo configuration, three rows in view.
class AstrevoStrips final : public slot::model::ISlotStaticModel {
public:
    static constexpr std::int32_t ROWS = 3;

    std::int32_t numReels() const override { return 3; }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return quintellib::Constants::NUM_SYMBOLS; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    std::vector<slot::model::ReelStrip> _strips = {
        {2, 3, 5, 0, 5, 0, 1, 0, 7, 3, 0, 2, 4, 5, 7, 3, 2, 1, 3, 6, 8, 4, 2, 8, 1, 0, 6, 1, 8, 4},
        {5, 1, 4, 1, 8, 3, 5, 3, 6, 1, 0, 7, 5, 8, 0, 8, 1, 3, 2, 6, 2, 0, 3, 0, 4, 0, 7, 2, 4, 2},
        {8, 3, 8, 6, 0, 8, 3, 0, 3, 6, 4, 2, 5, 0, 5, 1, 5, 2, 4, 2, 1, 0, 1, 7, 1, 4, 0, 2, 7, 3}};
    std::vector<std::vector<std::int32_t>> _lines = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
};

} // namespace astrevo::testing
