#pragma once

#include "reels/slot/simulation/SystemState.h"

namespace slot::simulation {

// The state of one reel: position in floors and velocity in floors per second.
class ParticleState1d : public SystemState {
public:
    ParticleState1d();

    double position() const { return x()[0]; }
    void setPosition(double position) { x()[0] = position; }

    double velocity() const { return x()[1]; }
    void setVelocity(double velocity) { x()[1] = velocity; }
};

} // namespace slot::simulation
