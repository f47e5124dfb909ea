/*
 * Keeps its own copy of a window's symbols and answers lookups from it. update() allocates the
 * grid on its first call, then copyFrom() walks this set's own cells and reads the same cells from
 * the source.
 */
#include "reels/slot/model/StopSymbolSet.h"

#include <algorithm>

namespace slot::model {

// The iterator refers to this very object, which a member-wise copy would leave pointing at the
// source.
StopSymbolSet::StopSymbolSet() : iterator(*this) {}

void StopSymbolSet::update(const IReelWindow& reelWindow) {
    // The grid must exist before the copy, since the walk takes its size from it and would
    // otherwise visit no cell.
    if (!symbols) {
        createVectors(reelWindow);
    }
    copyFrom(reelWindow);
}

std::int32_t StopSymbolSet::numReels() const {
    return symbols ? static_cast<std::int32_t>(symbols->size()) : 0;
}

std::int32_t StopSymbolSet::getNumFloors(std::int32_t reel) const {
    if (!symbols || reel < 0 || static_cast<std::size_t>(reel) >= symbols->size()) {
        return 0;
    }
    return static_cast<std::int32_t>((*symbols)[reel].size());
}

std::int32_t StopSymbolSet::getSymbol(std::int32_t reel, std::int32_t floor) const {
    // getNumFloors() gives 0 for an unknown reel or before the first update, so this test covers
    // those cases too.
    if (floor < 0 || floor >= getNumFloors(reel)) {
        return NO_SYMBOL;
    }
    return (*symbols)[reel][floor];
}

std::int32_t StopSymbolSet::getSymbolAt(const SymbolPos& pos) const {
    return getSymbol(pos.reel, pos.floor);
}

bool StopSymbolSet::findOnReel(std::int32_t reel, std::int32_t symbol) const {
    if (reel < 0 || reel >= numReels()) {
        return false;
    }
    const std::vector<std::int32_t>& floors = (*symbols)[reel];
    return std::find(floors.begin(), floors.end(), symbol) != floors.end();
}

bool StopSymbolSet::find(std::int32_t symbol) const {
    for (std::int32_t reel = 0; reel < numReels(); ++reel) {
        if (findOnReel(reel, symbol)) {
            return true;
        }
    }
    return false;
}

void StopSymbolSet::createVectors(const IReelWindow& reelWindow) {
    symbols.emplace();
    const std::int32_t reels = std::max(reelWindow.numReels(), 0);
    symbols->reserve(reels);
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        // Reels may differ in their number of floors, and a negative count is taken as 0.
        symbols->emplace_back(std::max(reelWindow.getNumFloors(reel), 0), NO_SYMBOL);
    }
}

void StopSymbolSet::copyFrom(const IReelWindow& reelWindow) {
    iterator.reset();
    while (iterator.hasNext()) {
        const SymbolPos& cell = iterator.next();
        setSymbolAt(reelWindow.getSymbolAt(cell), cell);
    }
}

void StopSymbolSet::setSymbolAt(std::int32_t symbol, const SymbolPos& pos) {
    if (pos.floor >= 0 && pos.floor < getNumFloors(pos.reel)) {
        (*symbols)[pos.reel][pos.floor] = symbol;
    }
}

} // namespace slot::model
