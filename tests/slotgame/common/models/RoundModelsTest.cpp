/*
 * Checks the small models behind a round: money turned into points and back, free game counts read
 * from text, a counter with listeners, and the reel and payline layout taken from a configuration.
 * The layout tests all start from a fresh threeReelConfig, which some of them then damage, so no
 * change reaches another test or case.
 */
#include "slotgame/common/models/Counter.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/models/SlotCommonStaticModel.h"

#include "session/client/interfaces/general/model/GenericParamsModel.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace common::models {
namespace {

using games::slot::common::logic::imp::models::SlotCommonConfigModel;
using games::slot::common::logic::imp::models::SlotCommonPaylineModel;
using games::slot::common::logic::imp::models::SlotCommonReelModel;
namespace xml = games::slot::common::logic::imp::xmlmodels;

// For example 1 / 0.03 is 33.33 and becomes 33, while 0.01 and 0.04 have the whole inverses 100
// and 25.
TEST(Denomination, FactorIsTheInverseRoundedHalfUp) {
    EXPECT_EQ(Denomination::factorOf(0.01), 100);
    EXPECT_EQ(Denomination::factorOf(0.03), 33);
    EXPECT_EQ(Denomination::factorOf(0.04), 25);
}

// Halves go towards positive infinity, not away from zero: 0.125 is 12.5 points and becomes 13,
// but -0.125 is -12.5 and becomes -12.
TEST(Denomination, MoneyBecomesWholePointsWithHalvesRoundedUp) {
    const Denomination denomination(100);
    const struct {
        double money;
        double points;
    } cases[] = {{0.015, 2}, {0.125, 13}, {-0.125, -12}, {2.5, 250}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(denomination.moneyToPoints(c.money), c.points) << c.money;
    }
    EXPECT_EQ(denomination.pointsToMoney(250), 2.5);
}

TEST(Denomination, DisplayValueIsThePointsTextAndEmptyForNoNumber) {
    const Denomination denomination(100);
    EXPECT_EQ(denomination.calculateDisplayValue(12), "1200");
    EXPECT_EQ(denomination.calculateDisplayValue(std::numeric_limits<double>::quiet_NaN()), "");
    // This text is made from the number as given, with no factor applied, whereas 12 above is
    // first multiplied by 100.
    EXPECT_EQ(Denomination::safeDisplayString(2.5), "2.5");
}

// Each side of the bar is read on its own. A part that is absent or no number counts as 0 and
// leaves the other alone, so "x|3" still gives a total of 3.
TEST(FreeGameInfo, TextGivesLeftThenTotal) {
    const struct {
        const char* text;
        std::int32_t left;
        std::int32_t total;
    } cases[] = {{"7|10", 7, 10}, {"5", 5, 0}, {"", 0, 0}, {"x|3", 0, 3}, {"2|", 2, 0}};
    for (const auto& c : cases) {
        const auto info = FreeGameInfo::createFromString(c.text);
        EXPECT_EQ(info->numLeft, c.left) << c.text;
        EXPECT_EQ(info->numTotal, c.total) << c.text;
    }
}

TEST(FreeGameInfo, FirstFreeSpinsParameterCounts) {
    xml::CustomParameterList list;
    // The list holds no vector until one is created, so this must come before the first push.
    list.CustomParameters.emplace();
    // Both parameters carry the same name, and the first one, 3 of 8, must be used. The gamble
    // result does the opposite and takes the last.
    for (const char* value : {"3|8", "1|1"}) {
        auto parameter = std::make_shared<xml::CustomParameterType>();
        parameter->Name = "freeSpins";
        parameter->Value = value;
        list.CustomParameters->push_back(parameter);
    }
    const FreeGameInfo info(&list);
    EXPECT_EQ(info.numLeft, 3);
    EXPECT_EQ(info.numTotal, 8);
    // A null list is allowed here and gives zero counts.
    const FreeGameInfo none(nullptr);
    EXPECT_EQ(none.numLeft, 0);
    EXPECT_EQ(none.numTotal, 0);
}

TEST(FreeGameInfo, NamedParameterIsReadAsText) {
    client::interfaces::general::model::GenericParamsModel params;
    params.AddNamedParameter("GlobalFreespins", std::make_shared<platform::Text>("4|9"));
    const auto info = FreeGameInfo::createFromGenericParamsModel(&params, "GlobalFreespins");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->numLeft, 4);
    EXPECT_EQ(info->numTotal, 9);
    // An unknown name or null params give no object at all rather than zero counts, so a caller
    // has to test the pointer.
    EXPECT_FALSE(FreeGameInfo::createFromGenericParamsModel(&params, "other"));
    EXPECT_FALSE(FreeGameInfo::createFromGenericParamsModel(nullptr, "GlobalFreespins"));
    const auto copy = info->clone();
    EXPECT_TRUE(FreeGameInfo::equals(*info, *copy));
    // The change must stay in the copy; if both shared their counts they would still be equal.
    copy->numLeft = 3;
    EXPECT_FALSE(FreeGameInfo::equals(*info, *copy));
}

// The first reset finds 0 and stays silent, the two increments bring the calls to 2, and the reset
// from 2 to 0 makes the third.
TEST(Counter, ResetAtZeroCallsNoListenerAndIncrementAlwaysDoes) {
    Counter counter;
    int calls = 0;
    counter.listenerFunc.add([&calls] { ++calls; });
    counter.reset();
    EXPECT_EQ(calls, 0);
    counter.increment();
    counter.increment();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(counter.value(), 2);
    counter.reset();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(counter.value(), 0);
}

// The strips differ in length, and the paylines are one complete, one too short with a floor of
// -1, and one empty, so the tests meet uneven input without further setup.
std::shared_ptr<SlotCommonConfigModel> threeReelConfig() {
    auto config = std::make_shared<SlotCommonConfigModel>();
    config->NumberOfReels = 3;
    config->VisibleSymbols = 3;
    config->NumberOfSymbols = 9;
    config->ReelSet = std::make_shared<games::slot::common::logic::imp::models::SlotCommonReelSetModel>();
    for (const auto& strip : {std::vector<std::string>{"1", "2", "3"}, {"4", "5"}, {"6"}}) {
        auto reel = std::make_shared<SlotCommonReelModel>();
        reel->ReelConfiguration = std::make_shared<std::vector<std::string>>(strip);
        config->ReelSet->Reels->push_back(reel);
    }
    for (const char* floors : {"0|1|2", "-1|1", ""}) {
        auto payline = std::make_shared<SlotCommonPaylineModel>();
        // The list does not exist before the first payline is added, hence the check; the ids
        // become 0, 1 and 2.
        payline->Id = std::to_string(config->ListOfPaylines ? config->ListOfPaylines->size() : 0);
        payline->ReelFloorList = floors;
        config->addPaylineToListOfPaylines(payline);
    }
    return config;
}

TEST(SlotCommonStaticModel, StripsAndPaylineFloorsComeFromTheConfiguration) {
    const SlotCommonStaticModel model(*threeReelConfig());
    EXPECT_EQ(model.numReels(), 3);
    EXPECT_EQ(model.numSymbols(), 9);
    EXPECT_EQ(model.reelSymbols(), (std::vector<slot::model::ReelStrip>{{1, 2, 3}, {4, 5}, {6}}));
    // A payline text with fewer parts than reels gives floor 0 for the missing reels.
    EXPECT_EQ(model.winLines(), (std::vector<std::vector<std::int32_t>>{{0, 1, 2}, {-1, 1, 0}, {0, 0, 0}}));
    // Without given floor counts each reel has the configuration's three visible rows.
    EXPECT_EQ(model.getNumFloors(1), 3);
}

TEST(SlotCommonStaticModel, GivenFloorCountsWinOverTheVisibleRows) {
    const SlotCommonStaticModel model(*threeReelConfig(), std::vector<std::int32_t>{2, 4, 2});
    EXPECT_EQ(model.getNumFloors(1), 4);
    // Only reels 0 to 2 have a given count, so reel 7 falls back to the visible rows.
    EXPECT_EQ(model.getNumFloors(7), 3);
}

TEST(SlotCommonStaticModel, AReelMissingFromTheReelSetIsLeftEmpty) {
    auto config = threeReelConfig();
    config->ReelSet->Reels->pop_back();
    const SlotCommonStaticModel model(*config);
    // The missing reel keeps its place, so the strips can still be indexed by reel number.
    ASSERT_EQ(model.reelSymbols().size(), 3u);
    EXPECT_TRUE(model.reelSymbols()[2].empty());
}

// Reels and rows are counted from 0 in the messages: with the last strip gone reel 2 of 3 is
// missing, and row 3 is one past the rows 0 to 2. The whole configuration passes, so a floor of -1
// and a short payline are no faults.
TEST(SlotCommonStaticModel, AConfigurationThatCannotDescribeItsReelsNamesItsFault) {
    const struct {
        const char* name;
        std::function<void(SlotCommonConfigModel&)> change;
        const char* fault;
    } cases[] = {
        {"whole", [](SlotCommonConfigModel&) {}, nullptr},
        {"a reel missing", [](SlotCommonConfigModel& c) { c.ReelSet->Reels->pop_back(); },
         "the reel set has no strip for reel 2 of 3"},
        {"no reel set", [](SlotCommonConfigModel& c) { c.ReelSet.reset(); },
         "the reel set has no strip for reel 0 of 3"},
        {"a row below the window",
         [](SlotCommonConfigModel& c) { (*c.ListOfPaylines)[1]->ReelFloorList = "0|3|0"; },
         "payline 1 names row 3 of 3"},
    };
    for (const auto& c : cases) {
        auto config = threeReelConfig();
        c.change(*config);
        const auto fault = SlotCommonStaticModel::configurationFault(*config);
        // No fault is a null pointer in the table and an empty optional in the answer; both become
        // "none" so they compare as text.
        EXPECT_EQ(fault.value_or("none"), c.fault ? c.fault : "none") << c.name;
    }
}

} // namespace
} // namespace common::models
