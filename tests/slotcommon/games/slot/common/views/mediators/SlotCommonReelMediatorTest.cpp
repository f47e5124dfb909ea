#include "slotcommon/games/slot/common/views/mediators/SlotCommonReelMediator.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "platform/loop/TestScheduler.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"
#include "slotcommon/games/slot/common/views/SlotViewsSupport.h"

#include <gtest/gtest.h>

namespace games::slot::common::views::mediators {
namespace {

using actions::SlotCommonActionsCreator;
using actions::model::SlotCommonAnimateSymbolsModel;
using actions::model::SlotCommonFillReelsModel;
using actions::model::SlotCommonSpinReelModel;
using games::common::mvc::actions::CommonActionsCreator;
using testing::TestReelMediator;
using testing::TestSymbol;
using Names = std::vector<std::string>;

std::shared_ptr<SlotCommonFillReelsModel> fill(const std::string& reelId, std::optional<Names> names) {
    auto model = std::make_shared<SlotCommonFillReelsModel>();
    model->ReelId = reelId;
    if (names) {
        model->ReelSymbols = std::make_shared<Names>(*names);
    }
    return model;
}

std::shared_ptr<SlotCommonSpinReelModel> spin(const std::string& reelId, const std::string& gameId = "1",
                                              Names symbols = {}, bool rejected = false) {
    auto model = std::make_shared<SlotCommonSpinReelModel>();
    model->ReelId = reelId;
    model->GameId = gameId;
    model->Symbols = std::make_shared<Names>(std::move(symbols));
    model->Rejected = rejected;
    return model;
}

class SlotCommonReelMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::useTestReels(5);
        slot.configure();
        slot.show(SlotCommonViewsCreator::GAME_VIEW);
        reels = slot.mediators<TestReelMediator>(SlotCommonViewsCreator::REELS_MEDIATOR_ID);
        ASSERT_EQ(reels.size(), 5u);
    }
    // What the slot state machine does before a game: every reel configured for the game id.
    void configureSpinning(const std::string& gameId, const Names& tape) {
        const online::mvc::client::interfaces::actions::InjectedData injected{
            {"CurrentGameId", {std::make_shared<platform::Text>(gameId)}}};
        for (std::size_t r = 0; r < reels.size(); ++r) {
            reels[r]->handleAction(SlotCommonActionsCreator::CONFIGURE_SPINNING_ACTION,
                                   spin("Reel" + std::to_string(r), "", tape), &injected);
        }
    }
    void startAll(const std::string& gameId = "1") {
        for (std::size_t r = 0; r < reels.size(); ++r) {
            slot.raise(SlotCommonActionsCreator::START_SPINNING_ACTION,
                       spin("Reel" + std::to_string(r), gameId));
        }
    }
    void stopAll(bool rejected, const Names& symbols = {"A", "B", "C"}) {
        for (std::size_t r = 0; r < reels.size(); ++r) {
            slot.raise(SlotCommonActionsCreator::STOP_SPINNING,
                       spin("Reel" + std::to_string(r), "", symbols, rejected));
        }
    }
    std::shared_ptr<TestSymbol> symbolAt(std::size_t reel, int row) const {
        return std::dynamic_pointer_cast<TestSymbol>(reels[reel]->ReelInstance()->getChildAt(row));
    }

    testing::SlotViews slot;
    std::vector<std::shared_ptr<TestReelMediator>> reels;
};

TEST_F(SlotCommonReelMediatorTest, AFillReachesOnlyItsReelAndSharesTheHeightInRows) {
    slot.raise(SlotCommonActionsCreator::FILL_REELS_ACTION, fill("Reel0", Names{"X"}));
    slot.raise(SlotCommonActionsCreator::FILL_REELS_ACTION, fill("Reel1", Names{"A", "B", "C", "D"}));
    EXPECT_EQ(reels[0]->symbols(), (Names{"X"}));
    EXPECT_EQ(reels[1]->symbols(), (Names{"A", "B", "C", "D"}));
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(symbolAt(1, row)->x(), 5);
        EXPECT_EQ(symbolAt(1, row)->y(), 100 * row);
    }
    slot.raise(SlotCommonActionsCreator::FILL_REELS_ACTION, fill("Reel1", std::nullopt));
    EXPECT_TRUE(reels[1]->symbols().empty());
    EXPECT_EQ(reels[0]->symbols(), (Names{"X"}));
}

TEST_F(SlotCommonReelMediatorTest, OneSpinAnimationPerGameIdKeepsItsFirstTape) {
    configureSpinning("1", {"A", "B", "C"});
    configureSpinning("1", {"Z"});
    auto base = reels[2]->spinAnimation("1");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->tape, (Names{"A", "B", "C"}));
    EXPECT_EQ(base->configurations, 1);
    configureSpinning("FS", {"F"});
    EXPECT_EQ(reels[2]->spinAnimationCount(), 2u);
    EXPECT_EQ(reels[2]->spinAnimation("FS")->tape, (Names{"F"}));
}

TEST_F(SlotCommonReelMediatorTest, AnAcceptedSpinReportsEachReelOnItsStopSymbols) {
    configureSpinning("1", {"A", "B", "C"});
    startAll();
    for (const auto& reel : reels) {
        ASSERT_EQ(reel->ReelInstance()->numChildren(), 1);
        EXPECT_EQ(reel->ReelInstance()->getChildAt(0), reel->spinAnimation("1"));
        EXPECT_EQ(reel->spinAnimation("1")->starts, 1);
    }
    const auto from = slot.views->ids.size();
    stopAll(false, {"E", "F", "G"});
    EXPECT_EQ(slot.views->count(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION), 5u);
    EXPECT_EQ(slot.views->count(CommonActionsCreator::GAME_IDLE_ACTION), 0u);
    auto last = std::dynamic_pointer_cast<games::common::mvc::models::CommonGamePresentationEndedModel>(
        slot.views->models.back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->GameId, "1");
    EXPECT_EQ(last->AdditionalInfo, "Reel4");
    EXPECT_GT(slot.views->ids.size(), from);
    for (const auto& reel : reels) {
        EXPECT_EQ(reel->symbols(), (Names{"E", "F", "G"}));
    }
    // Only the first reel starts and ends the spin sound.
    EXPECT_EQ(TestReelMediator::sounds, (Names{"play Reel0", "stop Reel0"}));

    startAll();
    stopAll(false, {"H", "I", "A"});
    EXPECT_EQ(reels[3]->symbols(), (Names{"H", "I", "A"}));
    EXPECT_EQ(reels[3]->spinAnimationCount(), 1u);
}

// Each reel used to end the game on its own stop after a rejected wager, so that autoplay
// started a new game per reel; the game now ends once, when the last reel stands still.
TEST_F(SlotCommonReelMediatorTest, ARejectedWagerEndsTheGameOnceWhenTheLastReelStops) {
    configureSpinning("1", {"A", "B", "C"});
    testing::TestSpinAnim::stopAtOnce = false;
    for (int round = 0; round < 2; ++round) {
        startAll();
        const auto idleBefore = slot.views->count(CommonActionsCreator::GAME_IDLE_ACTION);
        stopAll(true);
        for (const std::size_t r : {3u, 0u, 4u, 1u}) {
            reels[r]->spinAnimation("1")->finish();
        }
        EXPECT_EQ(slot.views->count(CommonActionsCreator::GAME_IDLE_ACTION), idleBefore) << "round " << round;
        reels[2]->spinAnimation("1")->finish();
        EXPECT_EQ(slot.views->count(CommonActionsCreator::GAME_IDLE_ACTION), idleBefore + 1)
            << "round " << round;
    }
    EXPECT_EQ(slot.views->count(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION), 0u);
}

TEST_F(SlotCommonReelMediatorTest, AStopForAnotherReelOnlyTakesItsRejectedFlag) {
    configureSpinning("1", {"A"});
    testing::TestSpinAnim::stopAtOnce = false;
    slot.raise(SlotCommonActionsCreator::START_SPINNING_ACTION, spin("Reel0"));
    slot.raise(SlotCommonActionsCreator::STOP_SPINNING, spin("Reel1", "", {"B"}, true));
    EXPECT_FALSE(reels[0]->spinAnimation("1")->pendingStop);
    slot.raise(SlotCommonActionsCreator::STOP_SPINNING, spin("Reel0", "", {"B"}, false));
    slot.raise(SlotCommonActionsCreator::STOP_SPINNING, spin("Reel1", "", {"B"}, true));
    reels[0]->spinAnimation("1")->finish();
    // The latest stop model was meant for another reel and rejected, so is this reel's report.
    EXPECT_EQ(slot.views->count(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION), 0u);
}

std::shared_ptr<SlotCommonAnimateSymbolsModel> animate(std::map<std::string, std::vector<std::int32_t>> rows,
                                                       std::int32_t duration) {
    auto model = std::make_shared<SlotCommonAnimateSymbolsModel>();
    model->symbolIndicesByReelId = std::make_shared<std::map<std::string, std::vector<std::int32_t>>>(rows);
    model->animationDuration = duration;
    return model;
}

TEST_F(SlotCommonReelMediatorTest, SymbolAnimationsEndWithTheFirstTimerThatRunsOut) {
    auto& clock = ::client::testing::testScheduler();
    slot.raise(SlotCommonActionsCreator::FILL_REELS_ACTION, fill("Reel0", Names{"A", "B", "C"}));
    slot.raise(SlotCommonActionsCreator::FILL_REELS_ACTION, fill("Reel1", Names{"A", "B", "C"}));
    slot.raise(SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION, animate({{"Reel0", {0, 2}}}, 1500));
    EXPECT_TRUE(symbolAt(0, 0)->animating());
    EXPECT_FALSE(symbolAt(0, 1)->animating());
    EXPECT_TRUE(symbolAt(0, 2)->animating());
    EXPECT_FALSE(symbolAt(1, 0)->animating());
    clock.advance(1000);
    slot.raise(SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION, animate({{"Reel0", {1}}}, 1500));
    clock.advance(499);
    EXPECT_TRUE(symbolAt(0, 1)->animating());
    clock.advance(1);
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(symbolAt(0, row)->animating()) << row;
    }
    // The second timer went with the first: an animation without a timer runs on past its end.
    slot.raise(SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION, animate({{"Reel0", {0}}}, 0));
    clock.advance(5000);
    EXPECT_TRUE(symbolAt(0, 0)->animating());
    slot.raise(SlotCommonActionsCreator::SYMBOLS_ANIMATION_STOP_ACTION);
    EXPECT_FALSE(symbolAt(0, 0)->animating());
}

TEST(SlotCommonReelMediatorAloneTest, AnElementOfAnotherKindIsRefusedAndAnimatesNothing) {
    SlotCommonReelMediator mediator;
    mediator.setGuiInstance(std::make_shared<platform::display::Sprite>());
    EXPECT_FALSE(mediator.ReelInstance());
    mediator.handleAction(SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION,
                          animate({{"Reel0", {0}}}, 10), nullptr);
    mediator.handleAction(SlotCommonActionsCreator::SYMBOLS_ANIMATION_STOP_ACTION, nullptr, nullptr);
}

} // namespace
} // namespace games::slot::common::views::mediators
