/*
 * Checks the stopping swing that the factory builds from a duration, an incoming velocity, a swing
 * value and a cut-off. The sign of the swing value picks the kind of damping: positive
 * underdamped, zero critically damped, negative overdamped. The factory puts one phase into the
 * caller's list, and the tests sample that phase to check its start, its path and its end.
 */
#include "reels/slot/spin/SwingFunctionFactory.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "reels/slot/spin/SpinJoints.h"
#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {
namespace {

struct SwingCase {
    const char* kind;
    // When positive, also the number of half swings in the duration: 4 means the reel passes or
    // reaches the rest point every 0.1 s of the 0.4 s.
    double swingValue;
    double endPosition;
    bool crossesRestPoint;
};

TEST(SwingFunctionFactoryTest, EveryKindStartsAtTheRestPointWithTheIncomingVelocity) {
    constexpr double duration = 0.4;
    constexpr double velocity = -16.52;
    constexpr double cutOff = 1.0 / 1024;
    for (const SwingCase& c :
         {SwingCase{"underdamped", 4, 0, true}, SwingCase{"critically damped", 0, -cutOff, false},
          SwingCase{"overdamped", -0.5, 0, false}}) {
        // A new list for each kind, since the size check below expects exactly the one phase from
        // this call.
        SpinPhaseList phases;
        SwingFunctionFactory::create(duration, velocity, c.swingValue, cutOff, phases);
        ASSERT_EQ(phases.size(), 1u) << c.kind;
        const ISpinPhase& swing = *phases[0];
        EXPECT_EQ(swing.description(), SpinPhaseDescription::STOPPING) << c.kind;
        EXPECT_EQ(swing.duration(), duration) << c.kind;
        const PhaseSample start = sampleAt(swing, 0);
        EXPECT_NEAR(start.position, 0, 1e-12) << c.kind;
        EXPECT_NEAR(start.velocity, velocity, 1e-9) << c.kind;

        // Scans the path in 400 steps, leaving out the start, which is at the rest point by
        // definition. Travel is towards negative positions, so a position above zero means the
        // reel came back through the rest point. The 1e-12 margin keeps rounding there from
        // counting as a crossing.
        bool crossed = false;
        double overshoot = 0;
        for (int step = 1; step <= 400; ++step) {
            const double position = sampleAt(swing, duration * step / 400).position;
            crossed = crossed || position > 1e-12;
            overshoot = std::min(overshoot, position);
        }
        EXPECT_LT(overshoot, 0) << c.kind << " overshoots in the direction of travel";
        EXPECT_EQ(crossed, c.crossesRestPoint) << c.kind;
        // The 0.02 tolerance allows for the exponential tail of the overdamped swing, which has
        // not fully died out at the end. A whole number of half swings ends on a zero of the sine,
        // so the underdamped case can be held to 1e-12.
        if (c.swingValue <= 0) {
            EXPECT_NEAR(sampleAt(swing, duration).position, c.endPosition, 0.02) << c.kind;
        } else {
            EXPECT_NEAR(sampleAt(swing, duration).position, 0, 1e-12) << c.kind;
        }
    }
}

TEST(SwingFunctionFactoryTest, CriticallyDampedEndsTheCutOffShortOfTheRestPoint) {
    SpinPhaseList phases;
    SwingFunctionFactory::create(0.4, -16.52, 0, 1.0 / 1024, phases);
    EXPECT_NEAR(sampleAt(*phases[0], 0.4).position, -1.0 / 1024, 1e-15);
}

// For a start velocity of −10 and a cut-off of 0.25 the end velocity is +2.5 after one half swing,
// −2.5 after two and +2.5 after three.
TEST(SwingFunctionFactoryTest, UnderdampedEnvelopeFallsToTheCutOff) {
    // With a whole number of half swings the reel is back on the rest point, and its velocity
    // there is the start velocity scaled by the cut-off, signed by the parity.
    for (const double swings : {1.0, 2.0, 3.0}) {
        SpinPhaseList phases;
        SwingFunctionFactory::create(0.3, -10, swings, 0.25, phases);
        const PhaseSample end = sampleAt(*phases[0], 0.3);
        EXPECT_NEAR(end.position, 0, 1e-12) << swings;
        EXPECT_NEAR(end.velocity, -10 * 0.25 * std::cos(std::numbers::pi * swings), 1e-9) << swings;
    }
}

} // namespace
} // namespace slot::spin
