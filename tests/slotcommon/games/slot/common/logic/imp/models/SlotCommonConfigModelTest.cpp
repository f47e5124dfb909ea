/*
 * Checks the defaults of the slot configuration model and the rules of its lookups: line tables
 * numbered from one, lists shared between models, and stakes matched within a tolerance. Each test
 * builds its own models, so the tests depend on no order.
 */
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace games::slot::common::logic::imp::models {
namespace {

TEST(SlotCommonConfigModelTest, ANewModelHoldsTheDefaults) {
    SlotCommonConfigModel model;
    EXPECT_EQ(model.NumberOfReels, 0);
    // NaN marks a bet that is not set. It is unequal even to itself, so it has to be tested with
    // isnan.
    EXPECT_TRUE(std::isnan(model.Bet));
    EXPECT_TRUE(std::isnan(model.MinBetPerLine));
    EXPECT_EQ(model.BetIndex, 0);
    EXPECT_EQ(model.PaylinesCount, 20);
    EXPECT_EQ(model.WinLinePointXOffset, 25);
    EXPECT_EQ(model.SymbolDimension.x, 0);
    EXPECT_EQ(model.SymbolDimension.width, 150);
    EXPECT_EQ(model.SymbolDimension.height, 150);
    EXPECT_FALSE(model.ConfigureSpinningAction);
    EXPECT_FALSE(model.ListOfPaylines || model.ListOfSymbols || model.ListOfWinCombos || model.ReelSet ||
                 model.CustomParametersList || model.PossibleBets);
    EXPECT_EQ(model.getReelsLenght(), 0);
    // ReelSet is null here, yet getReels gives an empty collection, so a caller can loop over it
    // without a null check.
    EXPECT_TRUE(model.getReels() && model.getReels()->items().empty());
}

TEST(SlotCommonConfigModelTest, TheLineTablesAreReadByLineNumberFromOne) {
    SlotCommonConfigModel model;
    EXPECT_EQ(model.getLineColor(1), 0x260064u);
    EXPECT_EQ(model.getLineColor(20), 0u);
    EXPECT_EQ(model.getLineColor(21), 0u);
    EXPECT_EQ(model.getLineColor(0), 0u);
    EXPECT_FALSE(model.getLineStartPoint(21));
    EXPECT_FALSE(model.getLineEndPoint(-1));
    EXPECT_EQ(model.getLineEndPoint(4), (platform::display::Point{885, 28.1}));
    EXPECT_EQ(model.getLineStartPoint(4), (platform::display::Point{20.3, 40}));
    model.setLineEndPoint({{1, 2}});
    EXPECT_EQ(model.getLineEndPoint(1), (platform::display::Point{1, 2}));
    EXPECT_FALSE(model.getLineEndPoint(2));
}

TEST(SlotCommonConfigModelTest, AListSetFromAnotherModelIsSharedNotCopied) {
    SlotCommonConfigModel base, variation;
    base.addPaylineToListOfPaylines(std::make_shared<SlotCommonPaylineModel>());
    // Copies the pointer, so an addition through either model shows in both. That is why base ends
    // up with two paylines.
    variation.ListOfPaylines = base.ListOfPaylines;
    variation.addPaylineToListOfPaylines(std::make_shared<SlotCommonPaylineModel>());
    EXPECT_EQ(base.ListOfPaylines->size(), 2u);
    EXPECT_EQ(variation.ListOfPaylines, base.ListOfPaylines);
}

TEST(SlotCommonConfigModelTest, AStakeIsFoundAmongTheBasicBetsWithinATolerance) {
    SlotCommonConfigModel model;
    // Without basic bets the search gives -1 instead of failing.
    EXPECT_EQ(model.getStakePosition(0.1), -1);
    model.setBasicBets(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"0.1", "0.2"}));
    EXPECT_EQ(model.getStakePosition(0.1), 0);
    // 0.197 is 0.003 away from 0.2 and is accepted, while 0.15 is 0.05 away from both bets and is
    // not.
    EXPECT_EQ(model.getStakePosition(0.197), 1);
    EXPECT_EQ(model.getStakePosition(0.15), -1);
    EXPECT_EQ(model.getBasicBetAtPosition(1), "0.2");
    EXPECT_FALSE(model.getBasicBetAtPosition(2));
    EXPECT_FALSE(model.getBasicBetAtPosition(-1));
}

TEST(SlotCommonConfigModelTest, MemberModelsWriteTheirPropertiesForTheLog) {
    SlotCommonPaylineModel payline{"3", "1|1|1"};
    EXPECT_EQ(payline.toString(), "[SlotCommonPaylineModel]: Id=3, ReelFloorList=1|1|1");
    SlotCommonSymbolModel symbol{"0", "Cherry", true, false, 2};
    EXPECT_EQ(symbol.toString(),
              "[SlotCommonSymbolModel]: Id=0, Name=Cherry, IsWild=true, IsScatter=false, Multiplier=2");
    SlotCommonReelSetModel reels;
    // A new reel set owns an empty list, unlike the configuration model, whose lists start as
    // null.
    EXPECT_TRUE(reels.Reels && reels.Reels->empty());
    EXPECT_EQ(reels.NumberOfReelsInReelSet, 0);
}

} // namespace
} // namespace games::slot::common::logic::imp::models
