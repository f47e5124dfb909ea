/*
 * Sizes the state to two elements, position and then velocity.
 */
#include "reels/slot/simulation/ParticleState1d.h"

namespace slot::simulation {

ParticleState1d::ParticleState1d() : SystemState(2) {}

} // namespace slot::simulation
