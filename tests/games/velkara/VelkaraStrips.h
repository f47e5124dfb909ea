/*
 * Serves fixed reel strips and paylines to code that asks for an ISlotStaticModel. The accessors
 * return constants or references to two tables that nothing here changes, so the references hold
 * as long as the object lives.
 */
#pragma once

#include "games/dravosklib/model/Constants.h"
#include "reels/slot/model/ISlotStaticModel.h"

#include <vector>

namespace velkara::testing {

// The strips of the local game server's Velkara configuration, three rows in view, with its five
// paylines.
class VelkaraStrips final : public slot::model::ISlotStaticModel {
public:
    static constexpr std::int32_t ROWS = 3;

    std::int32_t numReels() const override { return 3; }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    // Every reel shows the same number of rows, so the reel index is ignored.
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return dravosklib::model::Constants::NUM_SYMBOLS; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    // One strip per reel, matching numReels, with 35 symbols on each.
    std::vector<slot::model::ReelStrip> _strips = {{8, 9, 0, 7, 2, 9, 5, 7, 5, 1, 6, 2, 9, 0, 4, 6, 0, 5,
                                                    3, 9, 4, 1, 2, 1, 0, 3, 2, 1, 3, 8, 9, 0, 3, 4, 9},
                                                   {2, 9, 8, 1, 5, 9, 0, 3, 5, 9, 1, 2, 0, 2, 7, 1, 3, 9,
                                                    6, 9, 4, 7, 9, 2, 4, 5, 3, 4, 0, 1, 3, 0, 8, 0, 6},
                                                   {9, 2, 0, 5, 7, 4, 1, 6, 9, 3, 0, 1, 9, 0, 2, 9, 3, 2,
                                                    8, 2, 5, 0, 4, 9, 4, 1, 9, 0, 3, 1, 5, 6, 3, 7, 8}};
    // One row index per reel, each below ROWS: {0, 1, 2} runs diagonally from row 0 on the first
    // reel to row 2 on the third.
    std::vector<std::vector<std::int32_t>> _lines = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
};

} // namespace velkara::testing
