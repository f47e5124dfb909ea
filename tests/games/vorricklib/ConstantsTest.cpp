/*
 * Checks that the lookup from a line number below 81 to one of seven line indices agrees with the
 * table of line shapes, and gives -1 for numbers outside that set.
 */
#include "games/vorricklib/model/Constants.h"

#include <gtest/gtest.h>

namespace vorricklib::model {
namespace {

TEST(VorrickConstantsTest, MapLine81To7NamesTheSevenLinesByTheirBase3NumeralAndNoOther) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},   {40, 1},  {80, 2},  {16, 3}, {48, 4},
                                                           {32, 5},  {64, 6},  {41, -1}, {1, -1}, {-1, -1},
                                                           {81, -1}, {26, -1}, {8, -1}};
    for (const auto& [line, seven] : cases) {
        EXPECT_EQ(Constants::mapLine81To7(line), seven) << line;
    }
}

TEST(VorrickConstantsTest, EveryOneOfTheSevenShapesMapsToItsOwnIndex) {
    for (std::int32_t index = 0; index < Constants::NUM_LINES_7; ++index) {
        std::int32_t numeral = 0;
        for (const std::int32_t floor : Constants::winLines7[static_cast<std::size_t>(index)]) {
            // Reads the shape's floors as base 3 digits, the first floor most significant: 0, 1,
            // 2, 1 gives 16, which the cases above map to index 3.
            numeral = numeral * 3 + floor;
        }
        EXPECT_EQ(Constants::mapLine81To7(numeral), index) << numeral;
    }
}

} // namespace
} // namespace vorricklib::model
