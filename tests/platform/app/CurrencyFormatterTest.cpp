/*
 * Builds a fresh CurrencyFormatter for each amount and compares the exact bytes of its text,
 * covering grouping, rounding, non-finite values and digit counts outside the range.
 */
#include "platform/app/CurrencyFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform::app {
namespace {

TEST(CurrencyFormatter, WritesAmountsAsTheLocaleDoes) {
    const struct {
        std::string locale;
        int digits;
        double amount;
        // The rounding cases follow the decimal reading of a double: 1.005 is stored slightly
        // below that value, yet gives 1.01. An amount that rounds to zero loses its minus sign.
        // The literals with no-break spaces are split because a hex escape would also take in the
        // digits after it.
        std::string text;
    } cases[] = {
        {"en_US", 2, 1234.5, "1,234.50"},
        {"en_US", 2, 0, "0.00"},
        {"en_US", 2, 999.999, "1,000.00"},
        {"en_US", 2, 1.005, "1.01"},
        {"en_US", 2, 2.675, "2.68"},
        {"en_US", 2, -1234567.891, "-1,234,567.89"},
        {"en_US", 2, -0.001, "0.00"},
        {"en_US", 0, 1500.5, "1,501"},
        {"en_US", 3, 12.3, "12.300"},
        {"de_DE.UTF-8", 2, 1234567.8, "1.234.567,80"},
        {"de-AT", 2, 12, "12,00"},
        {"fr_FR", 2, 1234.5,
         "1\xE2\x80\xAF"
         "234,50"},
        {"ru_RU", 2, 1234.5,
         "1\xC2\xA0"
         "234,50"},
        {"xx_YY", 2, 1234.5, "1,234.50"},
        {"", 2, 100, "100.00"},
        {"en_US", 2, std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"en_US", 2, -std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.locale + " " + std::to_string(entry.amount));
        EXPECT_EQ(CurrencyFormatter(entry.locale, entry.digits).format(entry.amount), entry.text);
    }
}

TEST(CurrencyFormatter, KeepsTheFractionDigitsInRange) {
    // A negative digit count acts as 0, so 7.6 rounds to a whole 8.
    EXPECT_EQ(CurrencyFormatter("en_US", -3).format(7.6), "8");
    EXPECT_EQ(CurrencyFormatter("en_US", 99).fractionDigits(), CurrencyFormatter::MAX_FRACTION_DIGITS);
    // 1e20 does not fit a 64-bit integer, so the whole part cannot pass through one.
    EXPECT_EQ(CurrencyFormatter("en_US", 2).format(1e20), "100,000,000,000,000,000,000.00");
}

} // namespace
} // namespace platform::app
