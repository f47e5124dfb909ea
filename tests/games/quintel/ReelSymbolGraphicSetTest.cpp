/*
 * Checks that each symbol bitmap is an opaque cell with the right background behind it. The test
 * builds one set from the normal background and one from the bonus background, draws both
 * backgrounds on their own as references and compares a pixel the symbols leave uncovered. The
 * sheet of both sets then goes to a golden image, which covers the symbols themselves.
 */
#include "games/quintel/ArtTestSupport.h"

#include "games/quintel/GameGraphics.h"
#include "games/quintel/ReelSymbolGraphicSet.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"

#include <gtest/gtest.h>

namespace quintel {
namespace {

using platform::display::BitmapData;

// The nine bitmaps side by side, the normal set above the free-game set.
std::shared_ptr<BitmapData> sheet(const ReelSymbolGraphicSet& normal, const ReelSymbolGraphicSet& bonus) {
    // Sized from the normal set alone, so both sets are expected to have cells of the same size;
    // larger bonus cells would run past the edges.
    auto target = std::make_shared<BitmapData>(normal.width() * 9, normal.height() * 2, false, 0xFF000000);
    for (std::size_t id = 0; id < 9; ++id) {
        // The explicit double conversions are needed because braces don't allow a non-constant
        // integer to narrow to a floating-point value.
        target->copyPixels(*normal.bitmapDatas()[id], {0, 0, double(normal.width()), double(normal.height())},
                           {double(id) * normal.width(), 0});
        target->copyPixels(*bonus.bitmapDatas()[id], {0, 0, double(bonus.width()), double(bonus.height())},
                           {double(id) * bonus.width(), double(normal.height())});
    }
    return target;
}

class ReelSymbolGraphicSetTest : public ::testing::Test {
protected:
    void SetUp() override { testing::useShippedArt(); }
};

TEST_F(ReelSymbolGraphicSetTest, DrawsNineOpaqueCellsOverTheBackgroundInUse) {
    const ReelSymbolGraphicSet normal(GameGraphics::backgroundNormal());
    const ReelSymbolGraphicSet bonus(GameGraphics::backgroundBonus());
    // The first call returns the factory that the sets take, and the second makes a cell from it.
    const auto normalCell = GameGraphics::backgroundNormal()();
    EXPECT_EQ(normal.width(), normalCell->width());
    EXPECT_EQ(normal.height(), normalCell->height());
    BitmapData normalBackground(normal.width(), normal.height(), false, 0xFF000000);
    normalBackground.draw(*normalCell);
    BitmapData bonusBackground(bonus.width(), bonus.height(), false, 0xFF000000);
    bonusBackground.draw(*GameGraphics::backgroundBonus()());
    // Asserted before the loop, which indexes both lists up to 8.
    ASSERT_EQ(normal.bitmapDatas().size(), 9u);
    ASSERT_EQ(bonus.bitmapDatas().size(), 9u);
    for (std::size_t id = 0; id < 9; ++id) {
        SCOPED_TRACE(id);
        for (const auto* set : {&normal, &bonus}) {
            const auto& bitmap = *set->bitmapDatas()[id];
            EXPECT_FALSE(bitmap.transparent());
            EXPECT_EQ(bitmap.width(), set->width());
            EXPECT_EQ(bitmap.height(), set->height());
        }
        // The symbols keep clear of the top rows, so the cell background shows there.
        EXPECT_EQ(normal.bitmapDatas()[id]->getPixel32(2, 1), normalBackground.getPixel32(2, 1));
        EXPECT_EQ(bonus.bitmapDatas()[id]->getPixel32(2, 1), bonusBackground.getPixel32(2, 1));
    }
    // Shows that the sampled pixel tells the two backgrounds apart. If they were equal there, the
    // checks in the loop would also pass for a set drawn over the wrong background.
    EXPECT_NE(normalBackground.getPixel32(2, 1), bonusBackground.getPixel32(2, 1));
    EXPECT_TRUE(platform::display::testing::matchesGolden(*sheet(normal, bonus), "quintel_symbol_sets"));
}

} // namespace
} // namespace quintel
