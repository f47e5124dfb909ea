/*
 * Runs the countdown from a start value to its end and compares every value on the way, for both
 * digit orders, a negative start, zero and a fraction.
 */
#include "slotgame/components/panel/CreditCountdown.h"

#include <gtest/gtest.h>

#include <vector>

namespace components::panel {
namespace {

TEST(CreditCountdownTest, CountsToZeroByTheDigitOfTheChosenSignificance) {
    struct Case {
        const char* what;
        bool incSignificance;
        double value;
        std::vector<double> steps;
    };
    const std::vector<Case> cases = {
        {"most significant first", false, 235, {135, 35, 25, 15, 5, 4, 3, 2, 1, 0}},
        {"a negative value moves up", false, -21, {-11, -1, 0}},
        {"least significant first", true, 123, {122, 121, 120, 110, 100, 0}},
        {"nothing to count", false, 0, {}},
        {"fractions are not counted", false, 1.5, {0.5}},
    };
    for (const auto& c : cases) {
        CreditCountdown countdown(c.incSignificance);
        countdown.setValue(c.value);
        std::vector<double> steps;
        // `next()` moves first, so the start value is not recorded. It returns false once no whole
        // unit is left: 1.5 gives 0.5 and stops. The limit of 50 ends a countdown that never
        // finishes.
        while (countdown.next() && steps.size() < 50) {
            steps.push_back(countdown.value());
        }
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

} // namespace
} // namespace components::panel
