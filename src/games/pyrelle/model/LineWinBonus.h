#pragma once

#include "slotgame/common/models/LineWin.h"

namespace pyrelle::model {

// A regular line win that also tells whether its payline carried a bonus win of the outcome
// (known only once the bonus step has run, so only in the replay behind the gamble).
class LineWinBonus : public common::models::LineWin {
public:
    bool hasBonusWin = false;

    std::string className() const override { return "LineWinBonus"; }
};

} // namespace pyrelle::model
