#pragma once

#include "reels/slot/model/IReelWindow.h"
#include "reels/slot/model/IWinSymbolIterator.h"

namespace slot::model {

// Every cell of a window, reel by reel and within a reel from floor 0 down, reusing one
// record. The geometry is read on every step. The window must outlive the iterator.
class AllReelWindowIterator final : public IWinSymbolIterator {
public:
    explicit AllReelWindowIterator(const IReelWindow& reelWindow);

    void reset() override;
    bool hasNext() override;
    const SymbolPos& next() override;

private:
    const IReelWindow& _reelWindow;
    SymbolPos _pos;
};

} // namespace slot::model
