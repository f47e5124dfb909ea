#pragma once

#include <cstdint>
#include <vector>

namespace slot::model {

// A reel strip: the symbol ids of one reel in configuration order, read as a ring.
using ReelStrip = std::vector<std::int32_t>;

// The static description of one reel game.
class ISlotStaticModel {
public:
    virtual ~ISlotStaticModel() = default;

    virtual std::int32_t numReels() const = 0;
    // Visible rows of the window.
    virtual std::int32_t numVisibleSymbols() const = 0;
    virtual std::int32_t getNumFloors(std::int32_t reel) const = 0;
    // Distinct symbols of the game variation.
    virtual std::int32_t numSymbols() const = 0;
    // One strip per reel.
    virtual const std::vector<ReelStrip>& reelSymbols() const = 0;
    // One entry per win line in payline order, each with the line's floor on every reel.
    virtual const std::vector<std::vector<std::int32_t>>& winLines() const = 0;
};

} // namespace slot::model
