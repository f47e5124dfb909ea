#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// A swing into the stop that oscillates about the rest point inside the envelope
// height · e^(damp · t); it starts at the rest point with velocity height · frequency.
class UnderdampedSwingingPhase final : public ISpinPhase {
public:
    UnderdampedSwingingPhase(double duration, double damp, double frequency, double height);

    std::string_view description() const override;
    double duration() const override { return _duration; }
    void calculateState(double time, simulation::ParticleState1d& state) const override;

private:
    double _duration;
    double _damp;
    double _frequency;
    double _height;
};

} // namespace slot::spin
