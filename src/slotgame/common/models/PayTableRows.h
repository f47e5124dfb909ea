#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace common::models {

// One pay-table row as the pay tables read it: its paying symbol, its number of trigger
// symbols, its win at the configuration's current bet, in currency units, and its id.
struct PayTableRow {
    std::int32_t symbol = 0;
    std::int32_t numberOfSymbols = 0;
    double win = 0;
    std::string id;
};

// Calls visit, in list order, for each row of the configuration whose type is one of the two
// given (the second may be empty). A row without trigger symbols, or whose paying symbol is no
// symbol id, names no table entry: it is left out with a warning.
void forEachPayTableRow(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config,
                        const std::string& type, const std::string& otherType,
                        const std::function<void(const PayTableRow&)>& visit);

} // namespace common::models
