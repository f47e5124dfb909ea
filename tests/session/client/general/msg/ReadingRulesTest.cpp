/*
 * Checks how four number readers and two flag readers turn the same texts into values. Each table
 * row is run through all the readers of its test, so a row shows where strict and lenient reading
 * part ways. The failing text is printed in quotes, which keeps empty and padded inputs visible.
 */
#include "session/client/general/msg/ReadingRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using client::general::msg::ReadingRules;

namespace {

TEST(ReadingRules, ReadsNumbers) {
    struct Case {
        std::string text;
        std::int32_t whole;
        std::int32_t leading;
        double leadingDecimal;
        double wholeDecimal;
    };
    const double nan = std::nan("");
    // "1.5e2x" separates all four readers: the whole readers reject the trailing x and give 0 and
    // NaN, while the leading ones stop at 1 and at 150. "4294967297" is 2^32 + 1, so both integer
    // readers wrap it to 1 and the decimal readers keep it.
    const std::vector<Case> cases{
        {"", 0, 0, nan, 0},         {"12", 12, 12, 12, 12},  {" -7.9 ", -7, -7, -7.9, -7.9},
        {"3abc", 0, 3, 3, nan},     {"abc", 0, 0, nan, nan}, {"4294967297", 1, 1, 4294967297.0, 4294967297.0},
        {"1.5e2x", 0, 1, 150, nan},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadingRules::wholeNumber(c.text), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(ReadingRules::leadingInteger(c.text), c.leading) << '"' << c.text << '"';
        const auto leading = ReadingRules::leadingDecimal(c.text);
        const auto whole = ReadingRules::wholeDecimal(c.text);
        // NaN never equals itself, so an expected NaN needs its own test instead of ==.
        EXPECT_TRUE(std::isnan(c.leadingDecimal) ? std::isnan(leading) : leading == c.leadingDecimal)
            << '"' << c.text << '"';
        EXPECT_TRUE(std::isnan(c.wholeDecimal) ? std::isnan(whole) : whole == c.wholeDecimal)
            << '"' << c.text << '"';
    }
}

TEST(ReadingRules, ReadsFlags) {
    struct Case {
        std::string text;
        bool flag;
        bool exact;
    };
    // flag ignores case while exactFlag takes only "true", and neither trims: "true " is false for
    // both.
    for (const auto& c : std::vector<Case>{{"true", true, true},
                                           {"TRUE", true, false},
                                           {"True", true, false},
                                           {"", false, false},
                                           {"false", false, false},
                                           {"yes", false, false},
                                           {"true ", false, false}}) {
        EXPECT_EQ(ReadingRules::flag(c.text), c.flag) << '"' << c.text << '"';
        EXPECT_EQ(ReadingRules::exactFlag(c.text), c.exact) << '"' << c.text << '"';
    }
}

} // namespace
