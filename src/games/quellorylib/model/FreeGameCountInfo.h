#pragma once

#include "platform/Object.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/ScatterSymbol.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace games::slot::common::logic::imp::xmlmodels {
class BasicScatterWonCombo;
}

namespace quellorylib::model {

// The pick-a-fire: the burning scatters (the won combination's symbols in their order) and the
// free spins awarded. Built once, only read afterwards.
class FreeGameCountInfo : public platform::Object {
public:
    using ScatterSymbol = games::slot::common::logic::imp::xmlmodels::ScatterSymbol;

    FreeGameCountInfo(const games::slot::common::logic::imp::xmlmodels::BasicScatterWonCombo& combo,
                      std::int32_t numberFreeSpin);

    const std::vector<ScatterSymbol>& scatterSymbol() const { return _scatterSymbol; }
    std::int32_t numberFreeSpin() const { return _numberFreeSpin; }

    std::string className() const override { return "FreeGameCountInfo"; }

private:
    std::vector<ScatterSymbol> _scatterSymbol;
    std::int32_t _numberFreeSpin;
};

} // namespace quellorylib::model
