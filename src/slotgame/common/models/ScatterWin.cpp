/*
 * Copies the cells of a won scatter combination and walks them in order. Null entries are skipped,
 * so the symbol count derived from the cells leaves them out too.
 */
#include "slotgame/common/models/ScatterWin.h"

#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"

namespace common::models {

void ScatterWin::init(const games::slot::common::logic::imp::xmlmodels::BasicScatterWonCombo& combo) {
    // Without a first entry winSymbol keeps its earlier value.
    if (combo.Symbol && !combo.Symbol->empty() && combo.Symbol->front()) {
        winSymbol = platform::number::toInt32(combo.Symbol->front()->SymbolId);
    }
    if (combo.Symbol) {
        for (const auto& symbol : *combo.Symbol) {
            if (symbol) {
                symbolPositions.push_back({platform::number::toInt32(symbol->ReelId), symbol->ReelFloor});
            }
        }
    }
    winAmount = combo.WonAmount;
}

std::int32_t ScatterWin::numberOfSymbols() const {
    return static_cast<std::int32_t>(symbolPositions.size());
}

std::unique_ptr<slot::model::IWinSymbolIterator> ScatterWin::createIterator() const {
    return std::make_unique<ScatterWinSymbolIterator>(*this);
}

bool ScatterWinSymbolIterator::hasNext() {
    // _index is the cell last handed out, -1 before the first. With 3 cells this holds for -1, 0
    // and 1 and ends at 2.
    return static_cast<std::size_t>(_index + 1) < _win->symbolPositions.size();
}

const slot::model::SymbolPos& ScatterWinSymbolIterator::next() {
    // Does no range check, so call it only after hasNext() returned true.
    ++_index;
    return _win->symbolPositions[static_cast<std::size_t>(_index)];
}

} // namespace common::models
