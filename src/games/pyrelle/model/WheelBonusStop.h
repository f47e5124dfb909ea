#pragma once

#include "platform/Object.h"

#include <cstdint>

namespace games::slot::common::logic::imp::xmlmodels {
class CustomParameterType;
}

namespace pyrelle::model {

// Where the two bonus wheels stop: strip indexes of the left and the right wheel.
class WheelBonusStop : public platform::Object {
public:
    // Both stops 0.
    WheelBonusStop() = default;
    // From the parameter's value "left|right"; a field missing or not a whole number gives 0, and
    // no parameter gives 0 and 0.
    explicit WheelBonusStop(const games::slot::common::logic::imp::xmlmodels::CustomParameterType* parameter);

    std::int32_t leftWheelStop = 0;
    std::int32_t rightWheelStop = 0;

    std::string className() const override { return "WheelBonusStop"; }
};

} // namespace pyrelle::model
