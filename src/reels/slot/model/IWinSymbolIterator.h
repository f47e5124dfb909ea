#pragma once

#include "reels/slot/model/SymbolPos.h"

namespace slot::model {

// A walk over window cells. next() may return the same record every time, overwritten on the
// following next() or reset(); a caller that keeps a cell copies it.
class IWinSymbolIterator {
public:
    virtual ~IWinSymbolIterator() = default;

    // Positions the walk before its first cell; needed before the first hasNext(), and restarts.
    virtual void reset() = 0;
    virtual bool hasNext() = 0;
    virtual const SymbolPos& next() = 0;
};

} // namespace slot::model
