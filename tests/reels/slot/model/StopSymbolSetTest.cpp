/*
 * Checks the copy of a reel window's symbols: searching it by reel or as a whole, reading beyond
 * its edges, and updating it with a window of another size.
 */
#include "reels/slot/model/StopSymbolSet.h"

#include <gtest/gtest.h>

#include "reels/slot/model/FixedStaticModel.h"
#include "reels/slot/model/ReelGameResult.h"

namespace slot::model {
namespace {

using Symbols = std::vector<std::int32_t>;

// At stop 0 a strip of three entries fills three floors in order, so each strip reads as its
// reel's column.
ReelGameResult window(std::vector<ReelStrip> strips, std::int32_t floors = 3) {
    return ReelGameResult(std::make_shared<FixedStaticModel>(floors, std::move(strips)));
}

TEST(StopSymbolSetTest, FindsSymbolsPerReelAndInTheWholeWindow) {
    StopSymbolSet set;
    set.update(window({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    EXPECT_EQ(set.getSymbol(1, 2), 6);
    EXPECT_TRUE(set.findOnReel(1, 5));
    EXPECT_FALSE(set.findOnReel(2, 5));
    EXPECT_TRUE(set.find(5));
    EXPECT_FALSE(set.find(10));
}

TEST(StopSymbolSetTest, TheFirstWindowFixesTheGeometry) {
    StopSymbolSet set;
    set.update(window({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
    // This window has five reels, but the copy keeps the three of the first, so symbols 7 and 8
    // are dropped.
    set.update(window({{4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}}));
    EXPECT_EQ(set.numReels(), 3);
    EXPECT_EQ(set.getNumFloors(2), 3);
    EXPECT_EQ(column(set, 0), (Symbols{4, 4, 4}));
    EXPECT_EQ(column(set, 2), (Symbols{6, 6, 6}));
    EXPECT_FALSE(set.find(7));
}

TEST(StopSymbolSetTest, ReadsOutsideTheCopyGiveNoSymbol) {
    StopSymbolSet set;
    EXPECT_EQ(set.numReels(), 0);
    EXPECT_EQ(set.getSymbol(0, 0), NO_SYMBOL);
    // Without an update there are no cells, so not even a default 0 is found.
    EXPECT_FALSE(set.find(0));
    set.update(window({{1, 2, 3}}));
    EXPECT_EQ(set.getSymbol(0, 3), NO_SYMBOL);
    EXPECT_EQ(set.getSymbol(1, 0), NO_SYMBOL);
    EXPECT_EQ(set.getSymbol(-1, 0), NO_SYMBOL);
    EXPECT_FALSE(set.findOnReel(4, 1));
}

} // namespace
} // namespace slot::model
