#pragma once

#include "reels/slot/model/SymbolPos.h"
#include "slotgame/common/models/Win.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace games::slot::common::logic::imp::xmlmodels {
class BasicScatterWonCombo;
}

namespace common::models {

// One won scatter combination: the cells of its symbols in the combination's order. Its count of
// symbols is the number of cells, whatever the combination states.
class ScatterWin : public Win {
public:
    std::vector<slot::model::SymbolPos> symbolPositions;

    // Appends the combination's cells behind those already held; the symbol is the first one's.
    void init(const games::slot::common::logic::imp::xmlmodels::BasicScatterWonCombo& combo);

    std::int32_t numberOfSymbols() const override;
    void numberOfSymbols(std::int32_t) override {}

    std::unique_ptr<slot::model::IWinSymbolIterator> createIterator() const override;
    std::string className() const override { return "ScatterWin"; }
};

// Walks the cells of a scatter win in their order. The iterator reads the win it was made with,
// which outlives the walk.
class ScatterWinSymbolIterator : public slot::model::IWinSymbolIterator {
public:
    explicit ScatterWinSymbolIterator(const ScatterWin& win) : _win(&win) {}

    void init(const ScatterWin& win) { _win = &win; }
    void reset() override { _index = -1; }
    bool hasNext() override;
    const slot::model::SymbolPos& next() override;

private:
    const ScatterWin* _win;
    std::int32_t _index = -1;
};

} // namespace common::models
