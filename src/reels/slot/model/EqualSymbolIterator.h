#pragma once

#include "reels/slot/model/FilteredReelWindowSymbolIterator.h"

namespace slot::model {

// The cells of an inner walk that hold the given symbol.
class EqualSymbolIterator final : public FilteredReelWindowSymbolIterator {
public:
    EqualSymbolIterator(std::shared_ptr<const IReelWindow> reelWindow, std::int32_t symbol,
                        std::shared_ptr<IWinSymbolIterator> iterator);
};

} // namespace slot::model
