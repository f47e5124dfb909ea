#pragma once

#include "platform/Object.h"
#include "reels/slot/model/IWinSymbolIterator.h"

#include <cstdint>
#include <memory>

namespace common::models {

// A presented win: its symbol, its payline (or none) and its amount in currency units.
class Win : public platform::Object {
public:
    static constexpr std::int32_t NO_LINE = -1;

    std::int32_t winSymbol = 0;
    std::int32_t winLine = NO_LINE;
    double winAmount = 0;

    virtual std::int32_t numberOfSymbols() const { return _numberOfSymbols; }
    virtual void numberOfSymbols(std::int32_t value) { _numberOfSymbols = value; }

    // The walk over the win's cells; a win of no cells gives none.
    virtual std::unique_ptr<slot::model::IWinSymbolIterator> createIterator() const { return nullptr; }

    std::string className() const override { return "Win"; }

private:
    std::int32_t _numberOfSymbols = 0;
};

} // namespace common::models
