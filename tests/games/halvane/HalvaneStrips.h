/*
 * Provides fixed reel strips and paylines through the slot model interface, so that tests can work
 * with known reels. The getters only return constants or references to the object's own tables, so
 * it must outlive whoever holds those references.
 */
#pragma once

#include "games/halvanelib/Constants.h"
#include "reels/slot/model/ISlotStaticModel.h"

#include <vector>

namespace halvane::testing {

// The strips and paylines of the local game server's Halvane configuration, three rows in view.
class HalvaneStrips final : public slot::model::ISlotStaticModel {
public:
    static constexpr std::int32_t ROWS = 3;

    std::int32_t numReels() const override { return halvanelib::Constants::NUM_REELS; }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    // All reels show the same number of rows, so the reel index is not used.
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return halvanelib::Constants::NUM_SYMBOLS; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    // One strip for each of five reels, each 29 symbols long with ids from 0 to 8.
    std::vector<slot::model::ReelStrip> _strips = {
        {2, 5, 4, 1, 6, 3, 2, 1, 6, 4, 7, 3, 0, 6, 4, 6, 3, 8, 5, 0, 4, 5, 8, 5, 2, 1, 7, 3, 6},
        {1, 5, 1, 6, 2, 4, 0, 2, 6, 4, 6, 5, 7, 3, 5, 4, 1, 7, 0, 5, 8, 6, 3, 2, 8, 6, 3, 4, 3},
        {4, 3, 4, 0, 4, 0, 2, 5, 6, 7, 8, 2, 8, 6, 5, 6, 3, 6, 4, 1, 3, 1, 5, 1, 5, 3, 6, 2, 7},
        {5, 4, 2, 6, 5, 2, 0, 4, 8, 0, 3, 8, 3, 7, 1, 7, 4, 5, 1, 6, 3, 5, 6, 4, 3, 6, 1, 6, 2},
        {7, 4, 6, 3, 0, 2, 3, 0, 4, 5, 6, 4, 5, 7, 1, 2, 6, 8, 1, 6, 5, 6, 3, 2, 8, 5, 4, 1, 3}};
    // Each line gives one row index per reel, from 0 to ROWS - 1.
    std::vector<std::vector<std::int32_t>> _lines = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};
};

} // namespace halvane::testing
