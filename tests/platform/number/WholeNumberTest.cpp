/*
 * Checks how a double is reduced to 32 bits and which doubles already are 32-bit integers, with
 * rows at the edges of the range.
 */
#include "platform/number/WholeNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform::number {
namespace {

TEST(WholeNumber, WrapsRealsIntoThirtyTwoBits) {
    struct Case {
        double value;
        std::int32_t signedValue;
        std::uint32_t unsignedValue;
    };
    // The fraction goes first, then the value wraps modulo 2^32: 1e20 leaves the remainder
    // 1661992960, which is below 2^31 and so reads the same signed and unsigned. NaN and the
    // infinities have no remainder and give 0.
    const Case cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, 4294967294u},
        {4294967297.0, 1, 1},
        {-4294967297.0, -1, 4294967295u},
        {2147483648.0, -2147483647 - 1, 2147483648u},
        {1e20, 1661992960, 1661992960u},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {std::numeric_limits<double>::infinity(), 0, 0},
        {-std::numeric_limits<double>::infinity(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.value), c.signedValue) << c.value;
        EXPECT_EQ(toUint32(c.value), c.unsignedValue) << c.value;
    }
}

TEST(WholeNumber, TellsThirtyTwoBitIntegers) {
    EXPECT_TRUE(isInt32(7.0));
    EXPECT_TRUE(isInt32(-2147483648.0));
    EXPECT_TRUE(isInt32(2147483647.0));
    EXPECT_FALSE(isInt32(2147483648.0));
    EXPECT_FALSE(isInt32(2.5));
    EXPECT_FALSE(isInt32(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(isInt32(std::numeric_limits<double>::infinity()));
}

} // namespace
} // namespace platform::number
