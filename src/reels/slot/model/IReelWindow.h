#pragma once

#include <cstdint>

#include "reels/slot/model/SymbolPos.h"

namespace slot::model {

// What a read outside the window or from an empty strip gives: no symbol of any configuration.
inline constexpr std::int32_t NO_SYMBOL = -1;

// A window of symbols, one per reel and floor.
class IReelWindow {
public:
    virtual ~IReelWindow() = default;

    virtual std::int32_t numReels() const = 0;
    virtual std::int32_t getNumFloors(std::int32_t reel) const = 0;
    virtual std::int32_t getSymbolAt(const SymbolPos& pos) const = 0;
    // The same cell by its reel and floor, as the game views read a result.
    std::int32_t getSymbolAt(std::int32_t reel, std::int32_t floor) const {
        return getSymbolAt(SymbolPos{reel, floor});
    }
};

} // namespace slot::model
