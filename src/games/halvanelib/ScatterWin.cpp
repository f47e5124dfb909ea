/*
 * Turns a scatter combination of the outcome into the payload of WIN_SCATTER. A combination
 * without symbols gives an empty list, never null.
 */
#include "games/halvanelib/ScatterWin.h"

#include "games/halvanelib/TextId.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/ScatterSymbol.h"

namespace halvanelib {

ScatterWin::ScatterWin(const games::slot::common::logic::imp::xmlmodels::ScatterSymbol& symbol)
    : symbolId(readTextId(symbol.SymbolId)), reelId(readTextId(symbol.ReelId)), reelFloor(symbol.ReelFloor) {}

std::shared_ptr<ScatterWinList>
ScatterWinList::fromCombo(const games::slot::common::logic::imp::xmlmodels::BasicScatterWonCombo& combo) {
    auto list = std::make_shared<ScatterWinList>();
    if (!combo.Symbol) {
        return list;
    }
    // A negative count becomes 0 before the cast, which would otherwise make it huge. A stated 3
    // with 5 listed takes 3, and so does a stated 5 with 3 listed.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(combo.NumOfSymbols, 0)),
                                             combo.Symbol->size());
    for (std::size_t i = 0; i < count; ++i) {
        // An empty entry is skipped but still uses up one of the count.
        if (const auto& symbol = (*combo.Symbol)[i]) {
            list->addScatterWin(ScatterWin(*symbol));
        }
    }
    return list;
}

} // namespace halvanelib
