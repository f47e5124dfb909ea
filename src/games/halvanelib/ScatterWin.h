#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <vector>

namespace games::slot::common::logic::imp::xmlmodels {
class BasicScatterWonCombo;
class ScatterSymbol;
} // namespace games::slot::common::logic::imp::xmlmodels

namespace halvanelib {

// One symbol of a scatter win, in its 0-based cell as sent.
class ScatterWin : public platform::Object {
public:
    ScatterWin() = default;
    explicit ScatterWin(const games::slot::common::logic::imp::xmlmodels::ScatterSymbol& symbol);

    std::int32_t symbolId = 0;
    std::int32_t reelId = 0;
    std::int32_t reelFloor = 0;

    std::string className() const override { return "ScatterWin"; }
};

// The symbols of one scatter combination, in the order the combination lists them.
class ScatterWinList : public platform::Object {
public:
    // The combination's symbols present, at most NumOfSymbols of them.
    static std::shared_ptr<ScatterWinList>
    fromCombo(const games::slot::common::logic::imp::xmlmodels::BasicScatterWonCombo& combo);

    void addScatterWin(const ScatterWin& win) { scatterWin.push_back(win); }

    std::vector<ScatterWin> scatterWin;

    std::string className() const override { return "ScatterWinList"; }
};

} // namespace halvanelib
