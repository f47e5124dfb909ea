/*
 * Pins small numeric helpers at their edges: zero, negative input, not-a-number and the ends of
 * the 32-bit range. randomInt draws from a scripted source that is current for the scope of its
 * test, so its results can be checked exactly.
 */
#include "reels/utils/MathExt.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/random/CurrentRandom.h"
#include "reels/utils/Int32.h"

namespace utils {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();

// Hands out the given draws in turn.
class ScriptedRandom final : public platform::random::RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> draws) : _draws(std::move(draws)) {}
    // Starts over after the last draw. The list must not be empty, since the index is taken modulo
    // its size.
    double uniform() override { return _draws[_next++ % _draws.size()]; }

private:
    std::vector<double> _draws;
    std::size_t _next = 0;
};

TEST(MathExtTest, RandomIntCutsTheScaledDraw) {
    ScriptedRandom draws({0.0, 0.5, 0.999999, 0.25});
    const platform::random::CurrentRandom scope(draws);
    EXPECT_EQ(MathExt::randomInt(20), 0);
    EXPECT_EQ(MathExt::randomInt(20), 10);
    // The draw 0.999999 scales to 19.99998 and is cut to 19, so the limit itself is not returned.
    EXPECT_EQ(MathExt::randomInt(20), 19);
    EXPECT_EQ(MathExt::randomInt(0), 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(MathExt::randomInt(1), 0);
    }
}

TEST(MathExtTest, ModEIsTheNonNegativeRemainder) {
    struct Case {
        double dividend, divisor, expected;
    };
    // The result lies between 0 and the divisor's absolute value: -1 mod 5 has the plain remainder
    // -1, and adding 5 gives 4. The divisor's sign does not matter, as -1 mod -5 is 4 too.
    for (const Case& c : {Case{-1, 5, 4}, Case{7, 5, 2}, Case{-1, -5, 4}, Case{7, -5, 2}, Case{-10, 5, 0},
                          Case{-0.5, 2, 1.5}, Case{3, 5, 3}}) {
        EXPECT_EQ(MathExt::modE(c.dividend, c.divisor), c.expected) << c.dividend << " mod " << c.divisor;
    }
    EXPECT_TRUE(std::isnan(MathExt::modE(3, 0)));
}

TEST(MathExtTest, SignCountsZeroAsPositiveAndNotANumberAsNegative) {
    EXPECT_EQ(MathExt::sign(0), 1);
    EXPECT_EQ(MathExt::sign(-0.0), 1);
    EXPECT_EQ(MathExt::sign(3), 1);
    EXPECT_EQ(MathExt::sign(-0.5), -1);
    EXPECT_EQ(MathExt::sign(nan), -1);
}

TEST(MathExtTest, NearestLowerPow2IsTheHighestSetBit) {
    struct Case {
        std::int32_t n, expected;
    };
    // 96 is 64 + 32, so 64 is left. A negative number has the sign bit as its highest set bit and
    // gives the lowest integer; zero has no bit set and stays zero.
    for (const Case& c : {Case{1, 1}, Case{96, 64}, Case{0, 0}, Case{64, 64}, Case{127, 64},
                          Case{std::numeric_limits<std::int32_t>::max(), 1 << 30}, Case{-1, lowest},
                          Case{-96, lowest}, Case{lowest, lowest}}) {
        EXPECT_EQ(MathExt::nearestLowerPow2(c.n), c.expected) << c.n;
    }
}

TEST(MathExtTest, InterpolateHitsItsEnds) {
    // The ends are compared exactly, so rounding must not show there.
    EXPECT_EQ(MathExt::interpolate(0.1, 0.7, 0), 0.1);
    EXPECT_EQ(MathExt::interpolate(0.1, 0.7, 1), 0.7);
    EXPECT_DOUBLE_EQ(MathExt::interpolate(2, 4, 0.25), 2.5);
}

TEST(Int32Test, CutsTheFractionAndWrapsLikeTheOriginalRuntime) {
    struct Case {
        double value;
        std::int32_t expected;
    };
    // Out-of-range values wrap modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, and 2147483648 is
    // 2^31 and gives the lowest integer. Not-a-number and infinity give 0.
    for (const Case& c :
         {Case{-8.7, -8}, Case{8.7, 8}, Case{-0.5, 0}, Case{2147483648.0, lowest}, Case{4294967297.0, 1},
          Case{-2147483649.0, 2147483647}, Case{nan, 0}, Case{std::numeric_limits<double>::infinity(), 0}}) {
        EXPECT_EQ(toInt32(c.value), c.expected) << c.value;
    }
}

} // namespace
} // namespace utils
