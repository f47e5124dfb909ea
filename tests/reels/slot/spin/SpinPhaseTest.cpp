/*
 * Checks the spin phases against their equations of motion. A table pairs a phase and a time with
 * the position and velocity expected there, and one parameterized test body evaluates each row
 * through the ISpinPhase interface. The helper that reads a phase starts from a nonzero state, so
 * a phase has to write both values itself. Two plain tests cover what the table does not: rest at
 * an undefined time, and the coefficient getters.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>
#include <ostream>

#include "reels/slot/spin/AcceleratingPhase.h"
#include "reels/slot/spin/CriticallyDampedSwingingPhase.h"
#include "reels/slot/spin/DelayPhase.h"
#include "reels/slot/spin/HoldingPhase.h"
#include "reels/slot/spin/OverdampedSwingingPhase.h"
#include "reels/slot/spin/ReleasingSpringPhase.h"
#include "reels/slot/spin/SpinPhaseDescription.h"
#include "reels/slot/spin/StopPhase.h"
#include "reels/slot/spin/StretchingSpringPhase.h"
#include "reels/slot/spin/UnderdampedSwingingPhase.h"

namespace slot::spin {
namespace {

using simulation::ParticleState1d;
constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Sample {
    double position, velocity;
};

// The state holds 123 and 456 before the call, so a resting phase must really write its zeros. One
// that left the state untouched would return {123, 456} and fail, where a fresh state might have
// hidden the omission.
Sample sample(const ISpinPhase& phase, double time) {
    ParticleState1d state;
    state.setPosition(123);
    state.setVelocity(456);
    phase.calculateState(time, state);
    return {state.position(), state.velocity()};
}

// One row of the table. Values are copied into gtest's parameter list, so the phase is held by
// shared pointer: the row stays copyable and the phase keeps its concrete type.
struct PhaseCase {
    // Becomes the last part of the test name, so gtest requires it to be unique in the table and
    // made of letters, digits and underscores only.
    const char* name;
    std::shared_ptr<const ISpinPhase> phase;
    std::string_view description;
    double duration;
    // Independent of the duration and allowed to lie beyond it: the row AcceleratingAtTwoA2 reads
    // a phase of 0.3 s at 0.5 s and expects the parabola to go on, so a phase must not clamp the
    // time to its end.
    double time;
    Sample expected;
};

// Listings show a case by its name.
void PrintTo(const PhaseCase& c, std::ostream* out) {
    *out << c.name;
}

class SpinPhaseTest : public ::testing::TestWithParam<PhaseCase> {};

// The duration is compared exactly because it must come back as it was passed in. The state gets
// 1e-12 of room, as several expected values come from exp and cos and carry rounding.
TEST_P(SpinPhaseTest, ReportsItsNameDurationAndStateAtTheChosenTime) {
    const PhaseCase& c = GetParam();
    EXPECT_EQ(c.phase->description(), c.description);
    EXPECT_EQ(c.phase->duration(), c.duration);
    const Sample s = sample(*c.phase, c.time);
    EXPECT_NEAR(s.position, c.expected.position, 1e-12);
    EXPECT_NEAR(s.velocity, c.expected.velocity, 1e-12);
}

// Fraction of the swing's amplitude left at the end. The damp ln(0.25) / 0.4 used with it gives
// exp(damp · 0.4) = 0.25 after 0.4 s.
const double underdampedC = 0.25;
// Solves v·t·exp(damp·t) = −1/1024 for the damp, with v = −16.52 and t = 0.4: the exponential has
// to shrink 16.52 · 0.4 = 6.608 to 1/1024, which gives a damp of about −22.05. The critically
// damped row relies on this to end exactly 1/1024 short of zero.
const double criticalDamp = std::log((1.0 / 1024) / (16.52 * 0.4)) / 0.4;

// The rows fit these equations. Stretching: 0.5·(1 − cos πt), so 0.5 at half time and 1 at t = 1.
// Releasing: height·sin(offset + frequency·t), so offset π/2 starts at full height 2 with no
// speed. Accelerating: a0 + a1·t + a2·t², where a2 is not halved: −2 − 0.5 − 1 = −3.5 at t = 0.5,
// with velocity −1 + 2·(−4)·0.5 = −5. Holding: −2.5 − 16·0.25 = −6.5. Overdamped: 1.5·(exp(−2t) −
// exp(−8t)), whose start velocity is 1.5·(−2 + 8) = 9.
INSTANTIATE_TEST_SUITE_P(
    Phases, SpinPhaseTest,
    ::testing::Values(
        PhaseCase{"DelayRestsAtTheStart",
                  std::make_shared<DelayPhase>(0.5),
                  SpinPhaseDescription::DELAYING,
                  0.5,
                  0.3,
                  {0, 0}},
        PhaseCase{"StretchingSpringTurnsAtPi",
                  std::make_shared<StretchingSpringPhase>(1, 0.5, pi),
                  SpinPhaseDescription::STRETCHING_SPRING,
                  1,
                  1,
                  {1, 0}},
        PhaseCase{"StretchingSpringStartsAtRest",
                  std::make_shared<StretchingSpringPhase>(1, 0.5, pi),
                  SpinPhaseDescription::STRETCHING_SPRING,
                  1,
                  0,
                  {0, 0}},
        PhaseCase{"StretchingSpringHalfway",
                  std::make_shared<StretchingSpringPhase>(1, 0.5, pi),
                  SpinPhaseDescription::STRETCHING_SPRING,
                  1,
                  0.5,
                  {0.5, 0.5 * pi}},
        PhaseCase{"ReleasingSpringWithOffsetZeroStartsAtZero",
                  std::make_shared<ReleasingSpringPhase>(0.2, 0.3, 0, 5),
                  SpinPhaseDescription::RELEASING_SPRING,
                  0.2,
                  0,
                  {0, 1.5}},
        PhaseCase{"ReleasingSpringEnteredAtItsOffset",
                  std::make_shared<ReleasingSpringPhase>(0.2, 2, pi / 2, 5),
                  SpinPhaseDescription::RELEASING_SPRING,
                  0.2,
                  0,
                  {2, 0}},
        PhaseCase{"AcceleratingStartsAtA0WithA1",
                  std::make_shared<AcceleratingPhase>(0.3, -2, -1, -4),
                  SpinPhaseDescription::ACCELERATING,
                  0.3,
                  0,
                  {-2, -1}},
        PhaseCase{"AcceleratingAtTwoA2",
                  std::make_shared<AcceleratingPhase>(0.3, -2, -1, -4),
                  SpinPhaseDescription::ACCELERATING,
                  0.3,
                  0.5,
                  {-2 - 0.5 - 1, -1 - 4}},
        PhaseCase{"AcceleratingWithoutA2KeepsA1",
                  std::make_shared<AcceleratingPhase>(2, 1, 3, 0),
                  SpinPhaseDescription::ACCELERATING,
                  2,
                  2,
                  {7, 3}},
        PhaseCase{"HoldingAtConstantSpeed",
                  std::make_shared<HoldingPhase>(1, -2.5, -16),
                  SpinPhaseDescription::HOLDING,
                  1,
                  0.25,
                  {-6.5, -16}},
        // Frequency π·n/d with damp ln c/d ends on the rest point with velocity height·frequency·c·cos(πn).
        PhaseCase{
            "UnderdampedEndsOnTheRestPoint",
            std::make_shared<UnderdampedSwingingPhase>(0.4, std::log(underdampedC) / 0.4, pi * 3 / 0.4, -0.5),
            SpinPhaseDescription::STOPPING,
            0.4,
            0.4,
            {0, -0.5 * (pi * 3 / 0.4) * underdampedC* std::cos(pi * 3)}},
        PhaseCase{"UnderdampedStartsWithHeightTimesFrequency",
                  std::make_shared<UnderdampedSwingingPhase>(0.4, -3, 10, -0.5),
                  SpinPhaseDescription::STOPPING,
                  0.4,
                  0,
                  {0, -5}},
        PhaseCase{"CriticallyDampedEndsACutOffShort",
                  std::make_shared<CriticallyDampedSwingingPhase>(0.4, -16.52, criticalDamp),
                  SpinPhaseDescription::STOPPING,
                  0.4,
                  0.4,
                  {-1.0 / 1024, -16.52 * (1 + criticalDamp * 0.4) * std::exp(criticalDamp * 0.4)}},
        PhaseCase{"OverdampedStartsWithHeightTimesDampDifference",
                  std::make_shared<OverdampedSwingingPhase>(0.3, -2, -8, 1.5),
                  SpinPhaseDescription::STOPPING,
                  0.3,
                  0,
                  {0, 9}},
        PhaseCase{
            "OverdampedIsADifferenceOfExponentials",
            std::make_shared<OverdampedSwingingPhase>(0.3, -2, -8, 1.5),
            SpinPhaseDescription::STOPPING,
            0.3,
            0.25,
            {1.5 * (std::exp(-0.5) - std::exp(-2.0)), 1.5 * (-2 * std::exp(-0.5) + 8 * std::exp(-2.0))}},
        PhaseCase{"StopRestsForEver",
                  std::make_shared<StopPhase>(),
                  SpinPhaseDescription::RESTING,
                  1.7976931348623157e308,
                  1e9,
                  {0, 0}},
        PhaseCase{"ZeroDurationIsReported",
                  std::make_shared<HoldingPhase>(0, -3, -16),
                  SpinPhaseDescription::HOLDING,
                  0,
                  0,
                  {-3, -16}}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

// NaN survives arithmetic, so a phase that multiplied the time by zero, or by a zero speed, would
// return NaN and fail the comparison with 0. Both phases must therefore give their rest state
// without using the time.
TEST(SpinPhaseRestTest, StopAndDelayRestEvenAtAnUndefinedTime) {
    for (const auto& phase : {std::shared_ptr<const ISpinPhase>(std::make_shared<StopPhase>()),
                              std::shared_ptr<const ISpinPhase>(std::make_shared<DelayPhase>(1))}) {
        const Sample s = sample(*phase, nan);
        EXPECT_EQ(s.position, 0);
        EXPECT_EQ(s.velocity, 0);
    }
}

// Three different values, so that getters returning each other's coefficient would be noticed.
TEST(SpinPhaseRestTest, AcceleratingExposesItsCoefficients) {
    const AcceleratingPhase phase(0.3, 1, 2, 3);
    EXPECT_EQ(phase.a0(), 1);
    EXPECT_EQ(phase.a1(), 2);
    EXPECT_EQ(phase.a2(), 3);
}

} // namespace
} // namespace slot::spin
