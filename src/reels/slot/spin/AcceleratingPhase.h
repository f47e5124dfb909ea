/*
 * Describes a spin phase as a quadratic in time, whose coefficients are fixed at construction and
 * can be read back.
 */
#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// Constant acceleration 2 · a2 from position a0 with velocity a1.
class AcceleratingPhase final : public ISpinPhase {
public:
    AcceleratingPhase(double duration, double a0, double a1, double a2);

    std::string_view description() const override;
    double duration() const override { return _duration; }
    void calculateState(double time, simulation::ParticleState1d& state) const override;

    double a0() const { return _a0; }
    double a1() const { return _a1; }
    // Half the acceleration, since the velocity grows by 2 · a2 per unit of time.
    double a2() const { return _a2; }

private:
    double _duration;
    double _a0;
    double _a1;
    double _a2;
};

} // namespace slot::spin
