/*
 * Checks that scatter id 9 becomes 9 plus the reel index, such as 11 on reel 2, while the other
 * ids tried, 0, 5 and 8, stay unchanged.
 */
#include "games/dravosklib/view/ReelGraphicSymbolMapper.h"

#include <gtest/gtest.h>

namespace dravosklib::view {
namespace {

TEST(ReelGraphicSymbolMapperTest, TheScatterTakesThePictureOfItsReelAndEveryOtherIdItsOwn) {
    struct Case {
        std::int32_t reel;
        std::int32_t id;
        std::int32_t picture;
    };
    for (const Case& c :
         {Case{0, 9, 9}, Case{1, 9, 10}, Case{2, 9, 11}, Case{2, 8, 8}, Case{2, 0, 0}, Case{1, 5, 5}}) {
        EXPECT_EQ(ReelGraphicSymbolMapper(c.reel).getSymbol(c.id), c.picture)
            << "reel " << c.reel << " id " << c.id;
    }
}

} // namespace
} // namespace dravosklib::view
