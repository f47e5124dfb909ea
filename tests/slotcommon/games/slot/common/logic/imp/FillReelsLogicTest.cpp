/*
 * Checks which symbols are put on the standing reels and which on their spinning tapes, at
 * configuration and at the start and end of free games. The cases work on a SlotRound that records
 * raised actions; fills() and tapes() read back the models of the two actions, in the order raised
 * and accumulated over the whole test. One case calls the logic directly with injected data, so
 * that it can hand over windows of its own.
 */
#include "slotcommon/games/slot/common/logic/imp/FillReelsLogic.h"

#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonFillReelsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace games::slot::common::logic::imp {
namespace {

using actions::SlotCommonActionsCreator;
using actions::model::SlotCommonFillReelsModel;
using actions::model::SlotCommonSpinReelModel;
using games::common::mvc::actions::CommonActionsCreator;
using testing::SlotRound;
using Names = std::vector<std::string>;

class FillReelsLogicTest : public ::testing::Test {
protected:
    std::vector<std::shared_ptr<SlotCommonFillReelsModel>> fills() const {
        return slot.models<SlotCommonFillReelsModel>(SlotCommonActionsCreator::FILL_REELS_ACTION);
    }
    std::vector<std::shared_ptr<SlotCommonSpinReelModel>> tapes() const {
        return slot.models<SlotCommonSpinReelModel>(SlotCommonActionsCreator::CONFIGURE_SPINNING_ACTION);
    }
    static Names sorted(Names names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    SlotRound slot;
    // GoogleTest builds a new fixture for each test, so each one calls baseConfig anew. Changes to
    // this model have to be made before slot.configure, because the fills are raised while that
    // call runs.
    std::shared_ptr<models::SlotCommonConfigModel> base = testing::baseConfig();
};

TEST_F(FillReelsLogicTest, AConfigurationFillsEachReelThenItsTapeInReelOrder) {
    base->ConfigureSpinningAction = true;
    const auto from = slot.mark();
    slot.configure(base);
    std::vector<std::string> fillOrder;
    for (const auto& id : slot.raisedSince(from)) {
        if (id == SlotCommonActionsCreator::FILL_REELS_ACTION ||
            id == SlotCommonActionsCreator::CONFIGURE_SPINNING_ACTION) {
            fillOrder.push_back(id);
        }
    }
    EXPECT_EQ(fillOrder.size(), 6u);
    // Three reels give three pairs of fill and tape. The size check above does not stop the test,
    // so the bound i + 1 keeps an odd or empty list from being read past its end.
    for (std::size_t i = 0; i + 1 < fillOrder.size(); i += 2) {
        EXPECT_EQ(fillOrder[i], SlotCommonActionsCreator::FILL_REELS_ACTION);
        EXPECT_EQ(fillOrder[i + 1], SlotCommonActionsCreator::CONFIGURE_SPINNING_ACTION);
    }
    const auto standing = fills();
    const auto spinning = tapes();
    ASSERT_EQ(standing.size(), 3u);
    ASSERT_EQ(spinning.size(), 3u);
    EXPECT_EQ(standing[1]->ReelId, "Reel1");
    // The tape is shuffled, so its symbols are compared as a sorted set of names rather than in
    // strip order.
    EXPECT_EQ(sorted(*spinning[1]->Symbols), (Names{"D", "E", "F"}));
    // At configuration a reel stands on the start of its fresh tape.
    EXPECT_EQ(*standing[1]->ReelSymbols, *spinning[1]->Symbols);
}

TEST_F(FillReelsLogicTest, AVariationWithoutSpinningConfigurationIsFilledOnlyWhenItsFreeGamesStart) {
    slot.configure(base);
    auto free = testing::baseConfig("2");
    free->GameType = types::SlotCommonGameType::FREE_SPIN;
    slot.configure(free);
    EXPECT_TRUE(fills().empty());
    // The model handed over with the action is the free-game variation, and its strips are the
    // ones the reels are filled from.
    slot.raise(SlotCommonActionsCreator::START_FREE_GAMES_ACTION, free);
    const auto standing = fills();
    ASSERT_EQ(standing.size(), 3u);
    // Free games start on the strip's own top rows.
    EXPECT_EQ(*standing[2]->ReelSymbols, (Names{"G", "H", "I"}));
}

TEST_F(FillReelsLogicTest, TheTapeHoldsTheNamedEntriesOfTheStatedReelSize) {
    base->ConfigureSpinningAction = true;
    auto& strip = *(*base->ReelSet->Reels)[0]->ReelConfiguration;
    strip = {"0", "65535", "1", "42", "2", "3", "4", "5", "6", "7",
             "8", "0",     "1", "2",  "3", "4", "5", "6", "7", "8"};
    (*base->ReelSet->Reels)[0]->ReelSize = 16;
    (*base->ReelSet->Reels)[1]->ReelSize = 0;
    slot.configure(base);
    const auto spinning = tapes();
    ASSERT_EQ(spinning.size(), 3u);
    EXPECT_EQ(sorted(*spinning[0]->Symbols),
              (Names{"A", "A", "B", "B", "C", "C", "D", "D", "E", "E", "F", "G", "H", "I"}));
    EXPECT_TRUE(spinning[1]->Symbols->empty());
    EXPECT_TRUE(fills()[1]->ReelSymbols->empty());
}

TEST_F(FillReelsLogicTest, TheShuffleTakesTheEndsHalfAsOftenAsTheInnerNames) {
    // The fixed seed makes the 2000 shuffles repeatable, so the tolerance below cannot fail by
    // chance on one run and pass on the next.
    platform::random::SeededRandom seeded(7);
    const platform::random::CurrentRandom installed(seeded);
    base->ConfigureSpinningAction = true;
    base->NumberOfReels = 1;
    constexpr int runs = 2000;
    int middleFirst = 0;
    for (int run = 0; run < runs; ++run) {
        slot.configure(base);
    }
    for (const auto& tape : tapes()) {
        middleFirst += tape->Symbols->front() == "B" ? 1 : 0;
    }
    // With the three names A, B and C, half the weight for each end means 1/4, 1/2 and 1/4, so B
    // leads about 1000 times, give or take 100. An even draw would give about 667 and fall
    // outside.
    EXPECT_NEAR(middleFirst, runs / 2, runs / 20);
}

TEST_F(FillReelsLogicTest, TheEndOfFreeGamesPutsEachReelBackOnTheBaseGamesWindow) {
    slot.configure(base);
    slot.credit(100);
    slot.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
    slot.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "1|1|1")));
    const auto before = fills().size();
    slot.raise(SlotCommonActionsCreator::END_FREE_GAMES_ACTION);
    const auto standing = fills();
    ASSERT_EQ(standing.size(), before + 3);
    // Stop position 1 starts the window at the second strip entry and wraps round at the end: A,
    // B, C becomes B, C, A.
    EXPECT_EQ(*standing[before + 0]->ReelSymbols, (Names{"B", "C", "A"}));
    EXPECT_EQ(*standing[before + 1]->ReelSymbols, (Names{"E", "F", "D"}));
    EXPECT_EQ(*standing[before + 2]->ReelSymbols, (Names{"H", "I", "G"}));
}

TEST_F(FillReelsLogicTest, AReelWithoutAWindowStandsOnItsStripsTopRows) {
    base = testing::baseConfig("1", 4);
    FillReelsLogic logic(slot.round.logics.get());
    const online::mvc::client::interfaces::actions::InjectedData injected{
        {"BaseSlotConfigModel", {base}},
        {"StopPositions", {std::make_shared<platform::Text>("I,H,G|F,E,D|C,B,A")}}};
    // Four reels meet three injected windows, parted by "|". The first three take theirs as
    // written, the fourth falls back to its strip.
    logic.handleAction(SlotCommonActionsCreator::END_FREE_GAMES_ACTION, nullptr, &injected);
    const auto standing = fills();
    ASSERT_EQ(standing.size(), 4u);
    EXPECT_EQ(*standing[0]->ReelSymbols, (Names{"I", "H", "G"}));
    EXPECT_EQ(*standing[2]->ReelSymbols, (Names{"C", "B", "A"}));
    EXPECT_EQ(*standing[3]->ReelSymbols, (Names{"A", "B", "C"}));
}

// A reel set with fewer reels than the variation counts fills what it has.
TEST_F(FillReelsLogicTest, MissingReelsAreSkipped) {
    base->ConfigureSpinningAction = true;
    base->NumberOfReels = 5;
    slot.configure(base);
    EXPECT_EQ(fills().size(), 3u);
}

} // namespace
} // namespace games::slot::common::logic::imp
