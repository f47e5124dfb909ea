/*
 * Supplies a fixed three-reel slot model, so that reel tests run on known strips without loading a
 * configuration.
 */
#pragma once

#include "games/quintellib/Constants.h"
#include "reels/slot/model/ISlotStaticModel.h"

#include <vector>

namespace quintel::testing {

// The strips of the local game server's Quintel configuration, three rows in view, with the
// paylines a test gives.
class QuintelStrips final : public slot::model::ISlotStaticModel {
public:
    static constexpr std::int32_t ROWS = 3;

    // Without an argument there are no paylines and winLines() returns an empty list, which is
    // enough for tests that only move reels.
    explicit QuintelStrips(std::vector<std::vector<std::int32_t>> lines = {}) : _lines(std::move(lines)) {}

    std::int32_t numReels() const override { return 3; }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return quintellib::Constants::NUM_SYMBOLS; }
    // Returns a reference to the member, so it is valid only as long as this model lives.
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    // One strip per reel, so the number of strips must agree with numReels(). Each holds 29
    // symbols, with ids from 0 to 8.
    std::vector<slot::model::ReelStrip> _strips = {
        {2, 4, 1, 0, 7, 2, 6, 3, 5, 8, 0, 6, 2, 3, 8, 4, 5, 0, 1, 0, 3, 2, 0, 5, 1, 4, 3, 7, 1},
        {3, 6, 2, 4, 2, 1, 0, 6, 2, 5, 4, 7, 3, 0, 1, 7, 0, 2, 4, 1, 8, 3, 8, 5, 0, 5, 3, 0, 1},
        {5, 1, 2, 6, 0, 6, 3, 0, 5, 4, 2, 8, 4, 0, 4, 0, 1, 3, 2, 0, 1, 5, 7, 2, 3, 8, 3, 1, 7}};
    std::vector<std::vector<std::int32_t>> _lines;
};

} // namespace quintel::testing
