/*
 * Supplies the fixed reel strips and win lines that the game tests run on, in place of a
 * configuration sent by a server. The strips are written out, while the constructor computes the
 * lines.
 */
#pragma once

#include "games/vorricklib/model/Constants.h"
#include "reels/slot/model/ISlotStaticModel.h"

#include <vector>

namespace vorrick::testing {

// The strips of the local game server's Vorrick configuration, three rows in view, and the 81
// lines of four reels in base-3 order.
class VorrickStrips final : public slot::model::ISlotStaticModel {
public:
    static constexpr std::int32_t ROWS = 3;

    VorrickStrips() {
        for (std::int32_t numeral = 0; numeral < 81; ++numeral) {
            _lines.push_back({numeral / 27, numeral / 9 % 3, numeral / 3 % 3, numeral % 3});
        }
    }
    std::int32_t numReels() const override { return 4; }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return vorricklib::model::Constants::NUM_SYMBOLS; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    // Four strips of 36 symbols each. The picture tests name stop positions by index, so moving a
    // symbol changes what their windows show.
    std::vector<slot::model::ReelStrip> _strips = {{2, 4, 3, 1, 0, 5, 6, 3, 7, 1, 5, 1, 2, 3, 0, 2, 0, 3,
                                                    8, 1, 8, 6, 7, 0, 4, 2, 4, 1, 5, 2, 3, 0, 5, 0, 4, 6},
                                                   {4, 2, 1, 4, 2, 1, 3, 0, 4, 7, 5, 0, 2, 1, 3, 8, 5, 2,
                                                    0, 6, 5, 3, 6, 8, 7, 0, 1, 5, 1, 3, 4, 6, 0, 3, 0, 2},
                                                   {6, 8, 7, 3, 5, 3, 2, 4, 6, 1, 5, 0, 2, 0, 1, 4, 2, 3,
                                                    0, 3, 1, 7, 8, 1, 0, 5, 6, 3, 4, 0, 4, 2, 5, 0, 2, 1},
                                                   {0, 8, 3, 6, 3, 5, 2, 1, 4, 3, 0, 5, 1, 2, 3, 6, 4, 0,
                                                    7, 1, 0, 7, 0, 2, 8, 1, 6, 2, 4, 0, 5, 4, 2, 5, 3, 1}};
    std::vector<std::vector<std::int32_t>> _lines;
};

} // namespace vorrick::testing
