#pragma once

#include "platform/Object.h"

#include <cstdint>

namespace pyrelle::model {

// The bonus total: the running win with the bonus lines added (money) and how many there were.
class BonusWin : public platform::Object {
public:
    BonusWin(double win, std::int32_t count) : win(win), count(count) {}

    double win = 0;
    std::int32_t count = 0;

    std::string className() const override { return "BonusWin"; }
};

} // namespace pyrelle::model
