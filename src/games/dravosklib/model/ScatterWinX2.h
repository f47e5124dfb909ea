#pragma once

#include "platform/Object.h"

#include <cstdint>

namespace games::slot::common::logic::imp::xmlmodels {
class FreeSpinBonusWonCombo;
}

namespace dravosklib::model {

// A doubled scatter at one cell of the window, counted from 0: reel from the left, row from the top.
class ScatterWinX2 : public platform::Object {
public:
    ScatterWinX2() = default;
    // The server counts reels from 1 and rows from the middle one; a text that is no number reads 0.
    explicit ScatterWinX2(const games::slot::common::logic::imp::xmlmodels::FreeSpinBonusWonCombo& combo);

    std::int32_t symbolId = 0;
    std::int32_t reelId = 0;
    std::int32_t reelFloor = 0;

    std::string className() const override { return "ScatterWinX2"; }
};

} // namespace dravosklib::model
