/*
 * Pins how text turns into doubles, whole numbers and 32-bit integers, and how a double is written
 * back as text. Tables pair inputs with exact results, so a rule changes only when its row does.
 * Unreadable text gives NaN, except in parseDecimal, which gives an empty optional, and in the
 * 32-bit conversions, which give 0. The writing test feeds its output back through toNumber, which
 * ties both directions together.
 */
#include "platform/number/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform::number {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* text;
    double expected;
};

// NaN is unequal to itself, so EXPECT_EQ would fail even with NaN on both sides; the expected
// value therefore picks the check. Everything else, infinities included, must match exactly.
void expectSame(double actual, double expected, const char* text) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << '"' << text << "\" gave " << actual;
    } else {
        EXPECT_EQ(actual, expected) << '"' << text << '"';
    }
}

TEST(NumberText, ReadsAWholeTextAsANumber) {
    // Blank text counts as 0, but leftovers after a number give NaN. The hex form takes no sign or
    // fraction: 0x1A is 26, -0x1A is NaN. The literal holding 7 is split because a hex escape
    // swallows every hex digit after it, so the 7 would join \xA0.
    const ReadCase cases[] = {
        {"", 0},
        {"   \t\n", 0},
        {"0x1A", 26},
        {"0X1a", 26},
        {" 12 ", 12},
        {"\xC2\xA0"
         "7\xE2\x80\xA8",
         7},
        {"12.9", 12.9},
        {"-3.25", -3.25},
        {"+.5", 0.5},
        {"5.", 5},
        {"1e21", 1e21},
        {"1.5E-7", 1.5e-7},
        {"0.1", 0.1},
        {"-Infinity", -INF},
        {"1e400", INF},
        {"-1e400", -INF},
        {"1e-400", 0},
        {"abc", NaN},
        {"12abc", NaN},
        {"1 2", NaN},
        {".", NaN},
        {"1e", NaN},
        {"0x", NaN},
        {"-0x1A", NaN},
        {"0x1G", NaN},
        {"0x1.8p1", NaN},
        {"infinity", NaN},
        {"NaN", NaN},
        {"+-1", NaN},
    };
    for (const auto& c : cases) {
        expectSame(toNumber(c.text), c.expected, c.text);
    }
}

// Unlike toNumber, only a plain decimal text is a number: whatever toNumber forgives is none.
TEST(NumberText, ParsesOnlyAPlainDecimalText) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"7", 7},
        {"-3.25", -3.25},
        {"+.5", 0.5},
        {"5.", 5},
        {"1.5E-7", 1.5e-7},
        {"", std::nullopt},
        {" 7", std::nullopt},
        {"0x1A", std::nullopt},
        {"Infinity", std::nullopt},
        {"1e400", std::nullopt},
        {"+-1", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseDecimal(text), expected) << '"' << text << '"';
    }
}

TEST(NumberText, ReadsTheWholeNumberAtTheStart) {
    const ReadCase cases[] = {
        {"12.9", 12}, {"  -12.9abc", -12}, {"0x1A", 26}, {"1e3", 1},   {"+7 apples", 7},
        {"", NaN},    {"abc", NaN},        {"0x", NaN},  {"- 1", NaN}, {"007", 7},
    };
    for (const auto& c : cases) {
        expectSame(parseInt(c.text), c.expected, c.text);
    }
    EXPECT_EQ(parseInt("ff", 16), 255);
    EXPECT_EQ(parseInt("z", 36), 35);
    // An explicit base 10 switches off the 0x prefix, so reading stops at the x and leaves 0.
    EXPECT_EQ(parseInt("0x1A", 10), 0);
    EXPECT_TRUE(std::isnan(parseInt("1", 37)));
}

TEST(NumberText, CutsAndWrapsTextIntoThirtyTwoBits) {
    struct Case {
        const char* text;
        std::int32_t signedValue;
        std::uint32_t unsignedValue;
    };
    // The fraction is cut toward zero before wrapping modulo 2^32: -2.9 becomes -2, which is
    // 4294967296 - 2 = 4294967294 unsigned.
    const Case cases[] = {
        {"2.9", 2, 2},        {"-2.9", -2, 4294967294u},
        {"4294967297", 1, 1}, {"2147483648", -2147483647 - 1, 2147483648u},
        {" 0x10 ", 16, 16},   {"", 0, 0},
        {"abc", 0, 0},        {"Infinity", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.text), c.signedValue) << c.text;
        EXPECT_EQ(toUint32(c.text), c.unsignedValue) << c.text;
    }
}

TEST(NumberText, WritesTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* expected;
    };
    // Plain digits are used from 1e-6 up to just below 1e21, and exponents outside that range.
    const Case cases[] = {
        {5, "5"},
        {7.0, "7"},
        {-3, "-3"},
        {0.25, "0.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},
        {999999999999999900000.0, "999999999999999900000"},
        {1.5e-7, "1.5e-7"},
        {1e-6, "0.000001"},
        {1.2345e-6, "0.0000012345"},
        {123456789012.5, "123456789012.5"},
        {4294967297, "4294967297"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
        {-0.0, "0"},
        {NaN, "NaN"},
        {INF, "Infinity"},
        {-INF, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toString(c.value), c.expected);
        // Negative zero is written as "0" and still passes here, because both zeros compare equal.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(toNumber(toString(c.value)), c.value) << c.expected << " reads back";
        }
    }
}

} // namespace
} // namespace platform::number
