#pragma once

#include <vector>

#include "reels/slot/model/IWinSymbolIterator.h"

namespace reeldemo {

// The cells of the win to show, in the order given.
class DemoCells final : public slot::model::IWinSymbolIterator {
public:
    explicit DemoCells(std::vector<slot::model::SymbolPos> cells) : _cells(std::move(cells)) {}
    void reset() override { _next = 0; }
    bool hasNext() override { return _next < _cells.size(); }
    const slot::model::SymbolPos& next() override;

private:
    std::vector<slot::model::SymbolPos> _cells;
    std::size_t _next = 0;
    slot::model::SymbolPos _record;
};

} // namespace reeldemo
