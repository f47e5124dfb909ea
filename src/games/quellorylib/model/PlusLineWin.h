#pragma once

#include "slotgame/common/models/LineWin.h"

namespace quellorylib::model {

// A payline win with the combination's joker-bonus flag (false where the server leaves it out).
class PlusLineWin : public common::models::LineWin {
public:
    bool plusWin = false;
};

} // namespace quellorylib::model
