#pragma once

#include "platform/Object.h"

#include <cstdint>

namespace common::models {

// Whether autoplay runs, how many games were chosen and how many are still to start.
class AutoPlayState : public platform::Object {
public:
    bool active = false;
    std::int32_t gamesTotal = 0;
    std::int32_t gamesLeft = 0;

    static void copy(const AutoPlayState& source, AutoPlayState& target) {
        target.active = source.active;
        target.gamesTotal = source.gamesTotal;
        target.gamesLeft = source.gamesLeft;
    }

    std::string className() const override { return "AutoPlayState"; }
};

} // namespace common::models
