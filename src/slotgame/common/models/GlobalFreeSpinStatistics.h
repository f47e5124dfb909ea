#pragma once

#include "platform/Object.h"
#include "slotgame/common/models/Counter.h"

namespace common::models {

// What a series of portal free spins brought: the points won and the games played.
class GlobalFreeSpinStatistics : public platform::Object {
public:
    double win = 0;
    Counter gameCounter;

    std::string className() const override { return "GlobalFreeSpinStatistics"; }
};

} // namespace common::models
