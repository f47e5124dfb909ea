/*
 * Checks the two spring phases that the launch factory appends to an empty phase list, sampling
 * them at chosen instants. Durations and velocities are compared with worked numbers, and the end
 * of the first phase with the start of the second, since a difference there would be a visible
 * jerk of the reel. The end values the factory reports must equal a sample of its last phase.
 */
#include "reels/slot/spin/LaunchFunctionFactory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "reels/slot/spin/SpinJoints.h"
#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {
namespace {

constexpr double pi = std::numbers::pi;

TEST(LaunchFunctionFactoryTest, DefaultLaunchOfAGameView) {
    SpinPhaseList phases;
    const LaunchFunctionFactory launch(0.1, 0.015, 0.25, 1, phases);
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases[0]->description(), SpinPhaseDescription::STRETCHING_SPRING);
    EXPECT_EQ(phases[1]->description(), SpinPhaseDescription::RELEASING_SPRING);
    EXPECT_NEAR(phases[0]->duration(), 0.04, 1e-15);
    EXPECT_NEAR(phases[1]->duration(), 0.06, 1e-15);

    // The wind-up: halfHeight 0.0106066 at ω = 39.2699, so its velocity at a quarter turn is
    // halfHeight · ω.
    EXPECT_NEAR(sampleAt(*phases[0], pi / 2 / 39.2699081698724).velocity, 0.0106066017 * 39.2699081698724,
                1e-9);
    // The release: amplitude 0.015 entered at π/4.
    const PhaseSample release = sampleAt(*phases[1], 0);
    EXPECT_NEAR(release.position, 0.015 * std::sin(pi / 4), 1e-15);
    EXPECT_NEAR(release.velocity, 0.015 * 39.2699081698724 * std::cos(pi / 4), 1e-12);

    // The release turns from π/4 to π in 0.06 s, so ω = (3π/4) / 0.06 = 39.27. There sin π = 0
    // brings the reel back to its start, and cos π = -1 gives the velocity -0.015 · 39.27 =
    // -0.589.
    EXPECT_NEAR(launch.endDistance(), 0, 1e-15);
    EXPECT_NEAR(launch.endVelocity(), -0.5890486, 5e-8);
    const PhaseSample end = sampleAt(*phases[1], phases[1]->duration());
    EXPECT_NEAR(end.position, launch.endDistance(), 1e-12);
    EXPECT_NEAR(end.velocity, launch.endVelocity(), 1e-12);
}

TEST(LaunchFunctionFactoryTest, JointsAndPeaks) {
    struct Case {
        double release, frequency, windUp, endVelocity;
    };
    for (const Case& c : {Case{0.25, 1, 0.04, -0.5890486}, Case{0.25, 2, 0.0222222, 1.0602875},
                          Case{0.75, 1, 0.0857143, -0.5831284}}) {
        SpinPhaseList phases;
        const LaunchFunctionFactory launch(0.1, 0.015, c.release, c.frequency, phases);
        EXPECT_NEAR(phases[0]->duration(), c.windUp, 5e-8) << c.release << "/" << c.frequency;
        EXPECT_NEAR(launch.endVelocity(), c.endVelocity, 5e-8) << c.release << "/" << c.frequency;
        // The largest displacement is the height either way.
        double peak = 0;
        // At release 0.75 the peak lies inside the wind-up, and the release enters with the
        // smaller amplitude 0.0106. At frequency 2 the release also swings to the negative side,
        // hence the absolute value.
        for (const SpinPhasePtr& phase : phases) {
            for (int step = 0; step <= 2000; ++step) {
                peak = std::max(peak, std::abs(sampleAt(*phase, phase->duration() * step / 2000).position));
            }
        }
        EXPECT_NEAR(peak, 0.015, 1e-8) << c.release << "/" << c.frequency;
        const SpinPhasePtr joined[] = {phases[0], phases[1]};
        const PhaseSample windUpEnd = sampleAt(*joined[0], joined[0]->duration());
        const PhaseSample releaseStart = sampleAt(*joined[1], 0);
        EXPECT_NEAR(windUpEnd.position, releaseStart.position, 1e-12);
        EXPECT_NEAR(windUpEnd.velocity, releaseStart.velocity, 1e-12);
    }
}

} // namespace
} // namespace slot::spin
