#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "reels/slot/model/AllReelWindowIterator.h"
#include "reels/slot/model/IReelWindow.h"

namespace slot::model {

// A frozen copy of a window, so that a view can still read what is on screen after the next
// wager has overwritten the live result. The first update fixes the geometry; later updates
// copy in place, reading another window only at the cells of the first one.
class StopSymbolSet : public IReelWindow {
public:
    StopSymbolSet();
    StopSymbolSet(const StopSymbolSet&) = delete;
    StopSymbolSet& operator=(const StopSymbolSet&) = delete;

    void update(const IReelWindow& reelWindow);

    // 0 reels before the first update.
    std::int32_t numReels() const override;
    std::int32_t getNumFloors(std::int32_t reel) const override;
    // NO_SYMBOL outside the copy.
    std::int32_t getSymbol(std::int32_t reel, std::int32_t floor) const;
    std::int32_t getSymbolAt(const SymbolPos& pos) const override;
    using IReelWindow::getSymbolAt;

    // True if any floor of that reel holds the symbol.
    bool findOnReel(std::int32_t reel, std::int32_t symbol) const;
    // True if any cell holds the symbol.
    bool find(std::int32_t symbol) const;

protected:
    virtual void createVectors(const IReelWindow& reelWindow);
    virtual void copyFrom(const IReelWindow& reelWindow);
    virtual void setSymbolAt(std::int32_t symbol, const SymbolPos& pos);

    std::optional<std::vector<std::vector<std::int32_t>>> symbols;
    AllReelWindowIterator iterator;
};

} // namespace slot::model
