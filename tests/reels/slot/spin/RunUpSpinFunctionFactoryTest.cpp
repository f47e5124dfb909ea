/*
 * Checks the functions built for reels that accelerate, hold and swing without a launch before
 * them. A set shares one holding speed, taken from its last distance, so the reels run in step and
 * differ only in how long they hold; a single function may be given its speed instead. The
 * expected times here are also the ones at which a controller running the same set announces its
 * phases.
 */
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"

#include <array>

#include <gtest/gtest.h>

#include "reels/slot/spin/SpinJoints.h"
#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {
namespace {

// One game view's values: distances −11, −15, −19, accelerating 0.3 s, holding 1 s, swinging
// 0.4 s, four half swings.
std::vector<SpinFunctionPtr> gameViewSet() {
    const std::array<double, 3> distances = {-11, -15, -19};
    return RunUpSpinFunctionFactory::createSet(distances, 0.3, 1, 0.4, 4);
}

// The instant at which holding hands over to the swing, in seconds from the start. It reads the
// first two phases, so the function must have both.
double swingEntry(const ISpinFunction& function) {
    return function.phases()[0]->duration() + function.phases()[1]->duration();
}

TEST(RunUpSpinFunctionFactoryTest, LastReelSetsTheHoldingSpeedOfAll) {
    const std::vector<SpinFunctionPtr> functions = gameViewSet();
    ASSERT_EQ(functions.size(), 3u);
    const double holds[] = {0.5157895, 0.7578947, 1};
    const double entries[] = {0.8157895, 1.0578947, 1.3};
    const int distances[] = {-11, -15, -19};
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const ISpinFunction& f = *functions[i];
        ASSERT_EQ(f.phases().size(), 3u);
        EXPECT_EQ(f.phases()[0]->description(), SpinPhaseDescription::ACCELERATING);
        EXPECT_EQ(f.phases()[1]->description(), SpinPhaseDescription::HOLDING);
        EXPECT_EQ(f.phases()[2]->description(), SpinPhaseDescription::STOPPING);
        EXPECT_EQ(f.holdingPhase(), 1);
        EXPECT_EQ(f.defaultDistance(), distances[i]);
        // The last reel covers 19 floors in half the accelerating time plus its full holding time:
        // v · (0.3 / 2 + 1) = -19, which is -38 / 2.3. The first reel then holds for (11 - 2.4783)
        // / 16.5217 = 0.5158 s.
        EXPECT_NEAR(f.holdingVelocity(), -2.0 * 19 / 2.3, 1e-12) << i;
        EXPECT_NEAR(f.holdingVelocity(), -16.5217, 5e-5) << i;
        EXPECT_NEAR(f.holdingStartDistance(), -2.4783, 5e-5) << i;
        EXPECT_NEAR(f.phases()[1]->duration(), holds[i], 5e-8) << i;
        EXPECT_NEAR(swingEntry(f), entries[i], 5e-8) << i;
        expectContinuous(f);
    }
    // Four floors apart, 0.2421 s at the shared speed.
    EXPECT_NEAR(swingEntry(*functions[1]) - swingEntry(*functions[0]), 0.2421, 5e-5);
    EXPECT_NEAR(swingEntry(*functions[2]) - swingEntry(*functions[1]), 0.2421, 5e-5);
}

TEST(RunUpSpinFunctionFactoryTest, ExtendedHoldingReachesTheLateLandingDistances) {
    // A result arriving 2.0 s after the start finds every reel at −30.565 floors; stretched to
    // land at −34, −38 and −42 floors, the reels enter their swing 2.2079 s, 2.45 s and
    // 2.6921 s after the start, still 4 floors apart.
    const std::vector<SpinFunctionPtr> functions = gameViewSet();
    const double landings[] = {-34, -38, -42};
    const double entries[] = {2.2079, 2.45, 2.6921};
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const ISpinFunction& f = *functions[i];
        const ISpinPhase& accelerating = *f.phases()[0];
        const ISpinPhase& holding = *f.phases()[1];
        EXPECT_NEAR(sampleAt(holding, 2.0 - accelerating.duration()).position, -30.565, 5e-4) << i;
        // Holding runs at constant speed, so it can be prolonged past its own duration: (34 -
        // 2.4783) / 16.5217 = 1.9079 s, plus 0.3 s of acceleration, is 2.2079 s.
        const double holdingTime = (landings[i] - f.holdingStartDistance()) / f.holdingVelocity();
        EXPECT_NEAR(accelerating.duration() + holdingTime, entries[i], 5e-5) << i;
        EXPECT_NEAR(sampleAt(holding, holdingTime).position, landings[i], 1e-9) << i;
    }
}

TEST(RunUpSpinFunctionFactoryTest, SingleByVelocityIgnoresTheHoldingDuration) {
    const SpinFunctionPtr f = RunUpSpinFunctionFactory::createSingle(12, 0.5, 99, 8, true, 0.3, 0);
    EXPECT_EQ(f->defaultDistance(), 12);
    EXPECT_EQ(f->holdingVelocity(), 8);
    // Accelerating from rest to 8 floors a second in 0.5 s covers 8 · 0.5 / 2 = 2 floors, and the
    // remaining 10 take 1.25 s. With the 99 s passed in, the reel would run far beyond floor 12.
    EXPECT_NEAR(f->holdingStartDistance(), 2, 1e-12);
    EXPECT_NEAR(f->phases()[1]->duration(), 1.25, 1e-12);
    // The swing's position counts from the landing floor, not from the start of the spin, so the
    // 12 floors do not appear in it.
    EXPECT_NEAR(sampleAt(*f->phases()[2], 0.3).position, 1.0 / 1024, 1e-12);
    expectContinuous(*f);
}

TEST(RunUpSpinFunctionFactoryTest, FractionsAreCutAndNoDistancesGiveNoFunctions) {
    const std::array<double, 2> distances = {-8.7, -12.2};
    const std::vector<SpinFunctionPtr> functions =
        RunUpSpinFunctionFactory::createSet(distances, 0.3, 1, 0.4, 4);
    ASSERT_EQ(functions.size(), 2u);
    // The cut goes towards zero; rounding down would give -9 and -13.
    EXPECT_EQ(functions[0]->defaultDistance(), -8);
    EXPECT_EQ(functions[1]->defaultDistance(), -12);
    EXPECT_TRUE(RunUpSpinFunctionFactory::createSet({}, 0.3, 1, 0.4, 4).empty());
}

} // namespace
} // namespace slot::spin
