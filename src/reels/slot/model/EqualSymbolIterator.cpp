/*
 * Supplies the inherited filter with an equality test; the lambda holds its own copy of the
 * symbol, so it outlives the constructor call.
 */
#include "reels/slot/model/EqualSymbolIterator.h"

namespace slot::model {

EqualSymbolIterator::EqualSymbolIterator(std::shared_ptr<const IReelWindow> reelWindow, std::int32_t symbol,
                                         std::shared_ptr<IWinSymbolIterator> iterator)
    : FilteredReelWindowSymbolIterator(
          std::move(reelWindow), [symbol](std::int32_t candidate) { return candidate == symbol; },
          std::move(iterator)) {}

} // namespace slot::model
