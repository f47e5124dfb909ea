#pragma once

#include "platform/Object.h"

#include <vector>

namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace common::models {

// The pay table by symbol and number of symbols at the current bet, in currency units: the
// entry [symbol][count - 1] of every payline and scatter combination, 0 for a count without one.
class WinTable : public platform::Object {
public:
    explicit WinTable(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config);

    // Fills the table again from the configuration: overwrites what it reaches and only ever
    // lengthens the table.
    void reset(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config);

    std::vector<std::vector<double>> symbolWins;

    std::string className() const override { return "WinTable"; }
};

} // namespace common::models
