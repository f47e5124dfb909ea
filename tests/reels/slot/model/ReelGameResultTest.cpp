/*
 * Checks the window that a list of stops cuts out of the reel strips: which symbol each cell
 * shows, and what a reel without a strip gives. ReelGameResult reads cells through its writable
 * positions, so a new stop shows at once, while StopSymbolSet holds a copy made at update.
 */
#include "reels/slot/model/ReelGameResult.h"

#include <gtest/gtest.h>

#include "reels/slot/model/FixedStaticModel.h"
#include "reels/slot/model/StopSymbolSet.h"

namespace slot::model {
namespace {

using Symbols = std::vector<std::int32_t>;

TEST(ReelGameResultTest, TheWindowRunsOverTheEndOfTheStripBackToItsStart) {
    struct Case {
        const char* name;
        std::int32_t stop;
        Symbols shown;
    };
    const auto model = std::make_shared<FixedStaticModel>(3, std::vector<ReelStrip>{{4, 7, 1, 9, 2}});
    ReelGameResult result(model);
    // The strip has 5 entries, so stop 4 reads indices 4, 0, 1. Stop -1 becomes 4, and 2147483647
    // leaves 2 on division by 5, which reads indices 2, 3, 4. Adding a floor to that last stop
    // before reducing it would overflow 32 bits.
    for (const Case& c : {Case{"stop 3", 3, {9, 2, 4}}, Case{"stop 4", 4, {2, 4, 7}},
                          Case{"stop 0", 0, {4, 7, 1}}, Case{"stop at the length reads as 0", 5, {4, 7, 1}},
                          Case{"a negative stop wraps onto the strip", -1, {2, 4, 7}},
                          Case{"a stop far past the end", 2147483647, {1, 9, 2}}}) {
        result.pos()[0] = c.stop;
        EXPECT_EQ(column(result, 0), c.shown) << c.name;
    }
}

TEST(ReelGameResultTest, ACellReadByReelAndFloorIsTheStripEntryPastTheStop) {
    const auto model =
        std::make_shared<FixedStaticModel>(3, std::vector<ReelStrip>{{4, 7, 1, 9, 2}, {5, 6, 8}});
    ReelGameResult result(model);
    result.pos() = {4, -1};
    const IReelGameResult& answer = result;
    // Reel 0 at floor 2 reads index (4 + 2) % 5 = 1, which is 7. On reel 1 stop -1 becomes index 2
    // of three, which is 8. There is no reel 2.
    EXPECT_EQ(answer.getSymbolAt(0, 0), 2);
    EXPECT_EQ(answer.getSymbolAt(0, 2), 7) << "the window wraps past the strip's end";
    EXPECT_EQ(answer.getSymbolAt(1, 0), 8) << "a negative stop wraps too";
    EXPECT_EQ(answer.getSymbolAt(2, 0), NO_SYMBOL);
    StopSymbolSet copy;
    copy.update(answer);
    EXPECT_EQ(copy.getSymbolAt(1, 2), answer.getSymbolAt(1, 2));
}

TEST(ReelGameResultTest, StartsAtStopZeroAndPassesTheModelThrough) {
    const auto model = std::make_shared<FixedStaticModel>(3, std::vector<ReelStrip>{{1, 2, 3}, {4, 5, 6, 7}});
    const ReelGameResult result(model);
    EXPECT_EQ(result.pos(), (Symbols{0, 0}));
    EXPECT_EQ(result.numReels(), 2);
    EXPECT_EQ(result.getNumFloors(1), 3);
    // Comparing addresses shows that the model's own strip is handed out, not a copy.
    EXPECT_EQ(&result.getReelStrip(1), &model->reelSymbols()[1]);
    EXPECT_EQ(result.slotStaticModel(), model);
}

TEST(ReelGameResultTest, WritingThePositionsChangesTheWindowAtOnceButNotAnEarlierCopy) {
    const auto model =
        std::make_shared<FixedStaticModel>(3, std::vector<ReelStrip>{{4, 7, 1, 9, 2}, {4, 7, 1, 9, 2}});
    ReelGameResult result(model);
    StopSymbolSet copy;
    // Taken at stop 0, before the write, so the copy keeps 4, 7, 1.
    copy.update(result);

    result.pos()[1] = 3;
    EXPECT_EQ(column(result, 1), (Symbols{9, 2, 4}));
    EXPECT_EQ(column(copy, 1), (Symbols{4, 7, 1}));
}

TEST(ReelGameResultTest, AReelTheStripsDoNotCoverShowsNoSymbol) {
    // The configuration names three reels but gives two strips, one of them empty.
    const auto model = std::make_shared<FixedStaticModel>(2, std::vector<ReelStrip>{{4, 7}, {}}, 3);
    // Reel 1 has an empty strip, where a remainder by the length would divide by zero, and reel 2
    // has no strip at all.
    const ReelGameResult result(model);
    EXPECT_EQ(column(result, 0), (Symbols{4, 7}));
    EXPECT_EQ(column(result, 1), (Symbols{NO_SYMBOL, NO_SYMBOL}));
    EXPECT_EQ(column(result, 2), (Symbols{NO_SYMBOL, NO_SYMBOL}));
    EXPECT_TRUE(result.getReelStrip(2).empty());
}

} // namespace
} // namespace slot::model
