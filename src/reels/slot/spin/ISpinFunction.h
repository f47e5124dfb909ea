#pragma once

#include <cstdint>
#include <memory>

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// The motion plan of one reel for one spin. Immutable, so it can be reused for every spin.
class ISpinFunction {
public:
    virtual ~ISpinFunction() = default;

    // The phases in order of play.
    virtual const SpinPhaseList& phases() const = 0;
    // Floors at which the holding phase ends if the stop needs no extension; its sign is the
    // spin direction.
    virtual std::int32_t defaultDistance() const = 0;
    // Index of the holding phase in phases(), −1 when there is none.
    virtual std::int32_t holdingPhase() const = 0;
    virtual double holdingStartDistance() const = 0;
    // Signed speed of the holding phase, floors per second.
    virtual double holdingVelocity() const = 0;
};

using SpinFunctionPtr = std::shared_ptr<const ISpinFunction>;

} // namespace slot::spin
