/*
 * Checks the random sources: seeded sequences repeat, draws map onto whole-number ranges, an
 * installed source applies for its scope, and secure bytes come in the asked size. Range edges are
 * tested with scripted draws, since a real generator would hardly ever hit them.
 */
#include "platform/random/CurrentRandom.h"
#include "platform/random/SecureRandom.h"
#include "platform/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

using namespace platform::random;

namespace {

// Answers the numbers it is given, to pin the edges of wholeNumber.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : _values(std::move(values)) {}
    // Drawing more often than scripted makes at() throw, so a test can't pass on values it never
    // supplied.
    double uniform() override { return _values.at(_next++); }

private:
    std::vector<double> _values;
    std::size_t _next = 0;
};

} // namespace

TEST(SeededRandomTest, SameSeedSameSequenceAllInRange) {
    SeededRandom first(42);
    SeededRandom second(42);
    SeededRandom other(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double value = first.uniform();
        EXPECT_EQ(value, second.uniform());
        differs = differs || value != other.uniform();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomSourceTest, WholeNumberCoversBothEndsAndNothingOutside) {
    struct Case {
        const char* name;
        double uniform;
        std::int64_t min, max, expected;
    };
    // The largest double below 1, hence the highest draw a source may give.
    const double belowOne = 1.0 - 0x1.0p-53;
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    const std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
    // A draw scales by the count of values: -10 to -1 holds ten, so 0.5 lands five above -10, at
    // -5. Over the full range the highest draw gives 2^64 - 2048 steps above the bottom, which is
    // top - 2047.
    const std::vector<Case> cases = {
        {"lowest draw gives min", 0.0, 500, 1000, 500},
        {"highest draw gives max", belowOne, 500, 1000, 1000},
        {"single value", 0.7, 3, 3, 3},
        {"reversed bounds give min", 0.7, 5, 1, 5},
        {"negative range", 0.5, -10, -1, -5},
        {"full range, highest draw (a double holds 53 bits)", belowOne, bottom, top, top - 2047},
        {"full range, lowest draw", 0.0, bottom, top, bottom},
    };
    for (const auto& c : cases) {
        ScriptedRandom source({c.uniform});
        EXPECT_EQ(source.wholeNumber(c.min, c.max), c.expected) << c.name;
    }
}

TEST(RandomSourceTest, WholeNumberReachesEveryValue) {
    // The fixed seed makes the 500 draws the same on each run, so this can't fail by chance.
    SeededRandom source(7);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(source.wholeNumber(0, 5));
    }
    EXPECT_EQ(seen, (std::set<std::int64_t>{0, 1, 2, 3, 4, 5}));
}

TEST(CurrentRandomTest, InstalledSourceIsUsedForItsScope) {
    RandomSource& fallback = CurrentRandom::get();
    ScriptedRandom scripted({0.25});
    {
        CurrentRandom installed(scripted);
        EXPECT_EQ(CurrentRandom::get().uniform(), 0.25);
    }
    // Comparing addresses proves that the very same source is back once the scope ends, not merely
    // an equal one.
    EXPECT_EQ(&CurrentRandom::get(), &fallback);
}

TEST(SecureRandomTest, FillsBuffersOfAnySize) {
    EXPECT_TRUE(SecureRandom::bytes(0).has_value());
    auto first = SecureRandom::bytes(32);
    auto second = SecureRandom::bytes(32);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 32u);
    EXPECT_NE(*first, *second);
}
