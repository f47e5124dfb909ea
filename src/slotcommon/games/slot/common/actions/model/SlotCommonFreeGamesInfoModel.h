#pragma once

#include "platform/Object.h"

#include <cstdint>

namespace games::slot::common::actions::model {

// The number of free games and what was won in them.
class SlotCommonFreeGamesInfoModel : public platform::Object {
public:
    std::int32_t Games = 0;
    double AmountWon = 0;

    std::string className() const override { return "SlotCommonFreeGamesInfoModel"; }
};

} // namespace games::slot::common::actions::model
