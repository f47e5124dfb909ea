#pragma once

#include "reels/slot/spin/ISpinPhase.h"

namespace slot::spin {

// A swing into the stop as the difference of two decaying exponentials; it does not cross
// the rest point.
class OverdampedSwingingPhase final : public ISpinPhase {
public:
    OverdampedSwingingPhase(double duration, double dampA, double dampB, double height);

    std::string_view description() const override;
    double duration() const override { return _duration; }
    void calculateState(double time, simulation::ParticleState1d& state) const override;

private:
    double _duration;
    double _dampA;
    double _dampB;
    double _height;
};

} // namespace slot::spin
