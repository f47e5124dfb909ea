/*
 * Checks a state vector of doubles: its zero start, the order of position and velocity in it, and
 * copying between states of different length.
 */
#include "reels/slot/simulation/ParticleState1d.h"

#include <gtest/gtest.h>

namespace slot::simulation {
namespace {

std::vector<double> elements(const SystemState& state) {
    // Iterators do not convert to double, so the braces select the range constructor and not a
    // list of two elements.
    return {state.x().begin(), state.x().end()};
}

TEST(SystemStateTest, StartsAtZeroAndNamesTheReelElements) {
    ParticleState1d state;
    EXPECT_EQ(elements(state), (std::vector<double>{0, 0}));
    state.setPosition(-3.5);
    state.setVelocity(12);
    EXPECT_EQ(elements(state), (std::vector<double>{-3.5, 12}));
}

TEST(SystemStateTest, CopyFromFillsOnlyWhatFits) {
    SystemState shorter(2);
    shorter.x()[0] = 1;
    shorter.x()[1] = 2;
    SystemState longer(3);
    // Two elements fit; the third keeps its 0.
    longer.copyFrom(shorter);
    EXPECT_EQ(elements(longer), (std::vector<double>{1, 2, 0}));

    longer.x()[0] = 7;
    longer.x()[1] = 8;
    longer.x()[2] = 9;
    shorter.copyFrom(longer);
    EXPECT_EQ(elements(shorter), (std::vector<double>{7, 8}));
}

} // namespace
} // namespace slot::simulation
