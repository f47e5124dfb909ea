#pragma once

#include <cstddef>

#include <gtest/gtest.h>

#include "reels/slot/spin/ISpinFunction.h"

namespace slot::spin {

struct PhaseSample {
    double position, velocity;
};

inline PhaseSample sampleAt(const ISpinPhase& phase, double time) {
    simulation::ParticleState1d state;
    phase.calculateState(time, state);
    return {state.position(), state.velocity()};
}

// Position and velocity are continuous where one phase hands over to the next. The stopping
// phase is measured from the rest point, so at its joint only the velocity carries over, and
// the holding phase ends exactly at the default distance.
inline void expectContinuous(const ISpinFunction& function, double tolerance = 1e-9) {
    const SpinPhaseList& phases = function.phases();
    for (std::size_t i = 0; i + 1 < phases.size(); ++i) {
        const PhaseSample end = sampleAt(*phases[i], phases[i]->duration());
        const PhaseSample start = sampleAt(*phases[i + 1], 0);
        if (phases[i + 1]->description() != "STOPPING") {
            EXPECT_NEAR(end.position, start.position, tolerance) << "position at joint " << i;
        } else if (function.holdingPhase() == static_cast<int>(i)) {
            EXPECT_NEAR(end.position, function.defaultDistance(), tolerance) << "holding end";
        }
        EXPECT_NEAR(end.velocity, start.velocity, tolerance) << "velocity at joint " << i;
    }
}

} // namespace slot::spin
