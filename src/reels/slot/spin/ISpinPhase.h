#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "reels/slot/simulation/ParticleState1d.h"

namespace slot::spin {

// One phase of a reel's motion: a closed-form function of the seconds since the phase began.
// Phases are immutable and may be shared by several reels and spins.
class ISpinPhase {
public:
    virtual ~ISpinPhase() = default;

    // One of the SpinPhaseDescription names.
    virtual std::string_view description() const = 0;

    // Length in seconds.
    virtual double duration() const = 0;

    // Writes position and velocity at the local time into state; keeps nothing, allocates nothing.
    virtual void calculateState(double time, simulation::ParticleState1d& state) const = 0;
};

using SpinPhasePtr = std::shared_ptr<const ISpinPhase>;
using SpinPhaseList = std::vector<SpinPhasePtr>;

} // namespace slot::spin
