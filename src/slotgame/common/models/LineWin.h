#pragma once

#include "reels/slot/model/SymbolPos.h"
#include "slotgame/common/models/Win.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace common::models {

// One won payline: the line's floor on every reel (negative where the line does not touch the
// reel), and the run of symbols from startReel in the win's direction.
class LineWin : public Win {
public:
    std::vector<std::int32_t> symbolPositions;
    std::int32_t startReel = 0;
    bool isFromLeft = true;
    std::int32_t currentWinIndex = 0;
    std::int32_t numberOfWins = 0;

    // The reels of the win are [firstReel, lastReel) whatever the direction.
    std::int32_t firstReel() const;
    std::int32_t lastReel() const;

    std::unique_ptr<slot::model::IWinSymbolIterator> createIterator() const override;
    std::string className() const override { return "LineWin"; }
};

// Walks the cells of a line win reel by reel, from startReel in the win's direction. It reuses
// one cell record, so a walk allocates nothing; it reads the win it was made with, which
// outlives the walk.
class LineWinSymbolIterator : public slot::model::IWinSymbolIterator {
public:
    explicit LineWinSymbolIterator(const LineWin& win) : _win(&win) {}

    // Points the iterator at another win; reset before walking it.
    void init(const LineWin& win) { _win = &win; }
    void reset() override;
    bool hasNext() override { return _currentReel != _endReel; }
    const slot::model::SymbolPos& next() override;

private:
    const LineWin* _win;
    std::int32_t _step = 1;
    std::int32_t _currentReel = 0;
    std::int32_t _endReel = 0;
    slot::model::SymbolPos _position;
};

} // namespace common::models
