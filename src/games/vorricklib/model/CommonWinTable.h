#pragma once

#include "platform/Object.h"

#include <vector>

namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace vorricklib::model {

// The pay table that the Vorrick view shows: by symbol id the win of the symbol's payline or
// scatter combination at the current bet, in currency units; a later row of a symbol wins, and
// a symbol without a row reads 0.
class CommonWinTable : public platform::Object {
public:
    explicit CommonWinTable(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config);

    std::vector<double> symbolWins;

    std::string className() const override { return "vorricklib.CommonWinTable"; }
};

} // namespace vorricklib::model
