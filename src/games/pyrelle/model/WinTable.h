#pragma once

#include "platform/Object.h"

#include <vector>

namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace pyrelle::model {

// The pay table of the win plan at the current bet, in money: per paying symbol (index = id − 1)
// its regular line win and its bonus line win; 0 where the configuration has none.
class WinTable : public platform::Object {
public:
    // Rows whose id begins with this are bonus wins; rows whose id does not contain it at all
    // are regular ones; any other row fills neither column.
    static constexpr const char* BONUS = "bonus";

    explicit WinTable(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config);

    std::vector<double> regularWins;
    std::vector<double> bonusWins;

    std::string className() const override { return "pyrelle.WinTable"; }
};

} // namespace pyrelle::model
