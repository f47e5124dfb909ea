#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "reels/slot/model/IReelWindow.h"
#include "reels/slot/model/IWinSymbolIterator.h"

namespace slot::model {

// The cells of an inner walk whose symbol, read from the window, the predicate accepts. It
// looks one matching cell ahead and returns its own reused record.
class FilteredReelWindowSymbolIterator : public IWinSymbolIterator {
public:
    using Predicate = std::function<bool(std::int32_t symbol)>;

    FilteredReelWindowSymbolIterator(std::shared_ptr<const IReelWindow> reelWindow, Predicate predicate,
                                     std::shared_ptr<IWinSymbolIterator> iterator);

    void reset() override;
    bool hasNext() override;
    const SymbolPos& next() override;

private:
    void lookAhead();

    std::shared_ptr<const IReelWindow> _reelWindow;
    Predicate _predicate;
    std::shared_ptr<IWinSymbolIterator> _iterator;
    // The inner walk's record of the next matching cell, or none.
    const SymbolPos* _lookAhead = nullptr;
    SymbolPos _result;
};

} // namespace slot::model
