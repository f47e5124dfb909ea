#pragma once

#include "platform/Object.h"

#include <cstdint>

namespace common::models {

// The bet as the panel shows it: the stake of one game in points, its place among the valid
// bets and the line counts.
class Bet : public platform::Object {
public:
    double stakeInPoints = 0;
    std::int32_t index = 0;
    std::int32_t maxIndex = 0;
    std::int32_t lines = 0;
    std::int32_t minLines = 0;
    std::int32_t maxLines = 0;

    std::string className() const override { return "Bet"; }
};

} // namespace common::models
