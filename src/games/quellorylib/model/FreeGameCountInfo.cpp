/*
 * Copies the won combination's symbols into a vector of the model's own; null entries are skipped,
 * and an absent list leaves the vector empty.
 */
#include "games/quellorylib/model/FreeGameCountInfo.h"

#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"

namespace quellorylib::model {

FreeGameCountInfo::FreeGameCountInfo(
    const games::slot::common::logic::imp::xmlmodels::BasicScatterWonCombo& combo,
    std::int32_t numberFreeSpin)
    : _numberFreeSpin(numberFreeSpin) {
    if (combo.Symbol) {
        for (const auto& symbol : *combo.Symbol) {
            if (symbol) {
                _scatterSymbol.push_back(*symbol);
            }
        }
    }
}

} // namespace quellorylib::model
