#pragma once

#include "platform/Object.h"

#include <vector>

namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace common::models {

// The payline pay table at the current bet: the win of each symbol's payline combination, by
// symbol id, in currency units; 0 for a symbol without one. A later row of a symbol wins.
class CommonWinTable : public platform::Object {
public:
    explicit CommonWinTable(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config);

    std::vector<double> symbolWins;

    std::string className() const override { return "CommonWinTable"; }
};

} // namespace common::models
