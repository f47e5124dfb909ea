/*
 * Runs the move factory through a table of starts, distances and both holding modes, and checks
 * the accelerating and holding phases it appends. The reported values are compared with worked
 * numbers, then the phases are sampled to show that they begin at the given position and velocity
 * and end on the whole target floor.
 */
#include "reels/slot/spin/MoveFunctionFactory.h"

#include <gtest/gtest.h>

#include "reels/slot/spin/BasicSpinFunction.h"
#include "reels/slot/spin/SpinJoints.h"
#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {
namespace {

struct MoveCase {
    const char* name;
    double s0, v0;
    int distance;
    double accelerating, holdingDuration, holdingVelocity;
    bool byVelocity;
    double expectedStart, expectedVelocity, expectedHoldingDuration;
};

// In duration mode the speed follows from the distance: from rest, v · (0.3 / 2 + 1) = -19 gives
// -16.52. In velocity mode the time follows: (12 - 2.56) / 10 = 0.944 s. The 99 in the first two
// cases fills the value of the unused mode, so reading it would spoil the result.
TEST(MoveFunctionFactoryTest, BothModesEndTheHoldingPhaseExactlyAtTheDefaultDistance) {
    for (const MoveCase& c : {
             MoveCase{"by duration from rest", 0, 0, -19, 0.3, 1, 99, false, -2.4782609, -16.5217391, 1},
             MoveCase{"by velocity from rest", 0, 0, -11, 0.3, 99, -16.5217391304, true, -2.4782609,
                      -16.5217391, 0.5157895},
             MoveCase{"by duration after a launch", 0, -0.5890486225480861, -16, 0.3, 0.8, 0, false,
                      -2.6007219, -16.7490976, 0.8},
             MoveCase{"upwards by velocity", 0.01, 0.2, 12, 0.5, 0, 10, true, 2.56, 10, 0.944},
         }) {
        SpinPhaseList phases;
        const MoveFunctionFactory move(c.s0, c.v0, c.distance, c.accelerating, c.holdingDuration,
                                       c.holdingVelocity, c.byVelocity, phases);
        ASSERT_EQ(phases.size(), 2u) << c.name;
        EXPECT_EQ(phases[0]->description(), SpinPhaseDescription::ACCELERATING) << c.name;
        EXPECT_EQ(phases[1]->description(), SpinPhaseDescription::HOLDING) << c.name;
        EXPECT_EQ(move.defaultDistance(), c.distance) << c.name;
        EXPECT_NEAR(move.holdingStartDistance(), c.expectedStart, 5e-8) << c.name;
        EXPECT_NEAR(move.holdingVelocity(), c.expectedVelocity, 5e-8) << c.name;
        EXPECT_NEAR(phases[1]->duration(), c.expectedHoldingDuration, 5e-8) << c.name;

        const PhaseSample start = sampleAt(*phases[0], 0);
        EXPECT_NEAR(start.position, c.s0, 1e-12) << c.name;
        EXPECT_NEAR(start.velocity, c.v0, 1e-12) << c.name;
        // Index 1 is the holding phase; the continuity check takes a whole function, so the bare
        // phases are wrapped in one.
        const BasicSpinFunction function(phases, 1, move.defaultDistance(), move.holdingStartDistance(),
                                         move.holdingVelocity());
        expectContinuous(function);
        EXPECT_NEAR(sampleAt(*phases[1], phases[1]->duration()).position, c.distance, 1e-9) << c.name;
    }
}

} // namespace
} // namespace slot::spin
