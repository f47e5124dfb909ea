/*
 * Plays whole slot rounds through the real round logic, with test reels, symbols and animations in
 * place of the drawn ones. A helper sets up the registries, shows the game view and gives the game
 * a configuration and credit. A test then raises a bet, feeds in server responses as XML text and
 * looks at the raised action ids, the state and the sent commands. Time passes only when the test
 * clock is advanced, while reels stop at once. The reel sounds and the stop setting are static and
 * are set anew for each game.
 */
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonRoundSupport.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "platform/loop/TestScheduler.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"
#include "slotcommon/games/slot/common/views/SlotViewsSupport.h"

#include <gtest/gtest.h>

namespace games::slot::common {
namespace {

using actions::SlotCommonActionsCreator;
using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using logic::SlotCommonLogicCreator;
using testing::TestReelMediator;
using views::SlotCommonViewsCreator;
using Names = std::vector<std::string>;

// A whole generic slot game over the real game-round service: the slot layer's action and logic
// registries and the generic slot view with test reels, symbols and spin animations.
class ViewedRound {
public:
    explicit ViewedRound(int reels)
        : round(nullptr, [this, reels](const auto& actions, const auto& logics) {
              views = std::make_shared<testing::RecordingViewsFactory>(actions, stage);
              actions->setViewsFactory(views);
              SlotCommonActionsCreator(actions).configureActions();
              SlotCommonLogicCreator(logics).defineLogics();
              testing::useTestReels(reels);
              SlotCommonViewsCreator(views).configureViews();
          }) {
        // The sound list is shared by all test reels, so sounds of an earlier game must go before
        // this one starts.
        TestReelMediator::sounds.clear();
        // With this set, a reel's spin ends without any clock time, so the effects of a response
        // can be checked right after it is received.
        testing::TestSpinAnim::stopAtOnce = true;
        round.raise(online::mvc::client::interfaces::actions::FrameworkActionsEnum::SHOW_VIEW,
                    std::make_shared<online::mvc::client::interfaces::views::ViewModel>(
                        SlotCommonViewsCreator::GAME_VIEW));
        // The reel mediators exist only once the view has been shown. The member needs this->
        // because the constructor's parameter has the same name.
        this->reels = mediators();
    }
    ~ViewedRound() {
        // The logics are taken down and released while the views still exist; the views follow,
        // and the class slots are reset at the end.
        round.logics->destroy();
        round.logics.reset();
        views->destroy();
        online::mvc::client::interfaces::ClassSlots::resetAll();
    }
    std::vector<std::shared_ptr<TestReelMediator>> mediators() const {
        std::vector<std::shared_ptr<TestReelMediator>> found;
        for (const auto& slot : *views->getMediatorInstances(SlotCommonViewsCreator::REELS_MEDIATOR_ID)) {
            // A mediator of another type would appear here as null, so the list always has one
            // entry for each registered instance.
            found.push_back(std::dynamic_pointer_cast<TestReelMediator>(slot.second));
        }
        return found;
    }
    // Configured with spin tapes, the credit given and the bet on all lines.
    void ready(std::int32_t reelCount) {
        config = testing::baseConfig("1", reelCount, 6);
        config->ConfigureSpinningAction = true;
        // Three A in a row pay.
        auto row = std::make_shared<logic::imp::models::SlotCommonWinComboModel>();
        row->winComboId = "w1";
        // The trigger is the first symbol of the configuration three times over. The combo must be
        // in the list before the configuration is raised below, and its id "w1" is what the
        // outcome in the round test refers to.
        row->winComboTrigger.assign(3, (*config->ListOfSymbols)[0]);
        config->addWinComboToListOfWinCombos(row);
        round.raise(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, config);
        config->BetLinesSelected = 3;
        auto meter = std::make_shared<games::common::mvc::models::CommonMeterModel>();
        meter->Type = games::common::mvc::models::CommonMeterModel::CREDIT_METER;
        // A credit of 100 leaves plenty for the bet of 1 that spin() makes.
        meter->Value = 100;
        round.raise(CommonActionsCreator::SET_METER_ACTION, meter);
    }
    void spin() { round.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1)); }
    std::string state() const {
        // The property can be unset, and then the state is reported as an empty string and not by
        // a failed read.
        return round.logics->getLogicInstance(SlotCommonLogicCreator::GAME_STATE_LOGIC_ID)
                       ->readProperty("GameState")
                   ? std::dynamic_pointer_cast<platform::Text>(
                         round.logics->getLogicInstance(SlotCommonLogicCreator::GAME_STATE_LOGIC_ID)
                             ->readProperty("GameState"))
                         ->value()
                   : "";
    }

    // The stage and the views are declared before the round because its setup callback uses the
    // one and assigns the other. Members are built in this order, so both are ready if the
    // callback runs while the round is being constructed.
    std::shared_ptr<platform::display::Sprite> stage = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<testing::RecordingViewsFactory> views;
    games::common::mvc::testing::CommonRound round;
    std::vector<std::shared_ptr<TestReelMediator>> reels;
    std::shared_ptr<logic::imp::models::SlotCommonConfigModel> config;
};

TEST(SlotCommonRoundTest, AGenericRoundFillsSpinsStopsPresentsAndGoesIdle) {
    auto& clock = ::client::testing::testScheduler();
    ViewedRound game(3);
    ASSERT_EQ(game.reels.size(), 3u);
    game.ready(3);
    for (const auto& reel : game.reels) {
        EXPECT_EQ(reel->symbols().size(), 3u);
        ASSERT_TRUE(reel->spinAnimation("1"));
        EXPECT_EQ(reel->spinAnimation("1")->tape.size(), 6u);
    }

    game.spin();
    for (const auto& reel : game.reels) {
        // While it spins, the reel shows one child, the animation, in place of its three symbols.
        // It was started once.
        ASSERT_EQ(reel->ReelInstance()->numChildren(), 1);
        EXPECT_EQ(reel->spinAnimation("1")->starts, 1);
    }
    EXPECT_EQ(game.state(), CommonGameStateModel::PRIMARY_GAME_ESCROW);

    // Marks the end of the ids raised so far, so the counts below cover only what the response
    // sets off.
    const auto from = game.views->ids.size();
    // The response repeats the id of the last command sent, so it answers the wager just made. The
    // outcome gives the stops 0, 1 and 2, and one win of 2.5 for combo w1 on payline 0.
    game.round.receive(
        "<PrimaryWagerResponse CommandId=\"" + game.round.lastCommandId() +
        "\" CommandType=\"Response\" GameId=\"G1\" TotalStake=\"1.5\" "
        "FinalCredits=\"99\"><BetInfo BetId=\"B1\" "
        "Status=\"OK\" Result=\"WON\"/>" +
        testing::SlotRound::parameter(
            "SlotGameOutcome",
            testing::outcomeDocument("1", "0|1|2", 2.5,
                                     "<PaylineWonComboList NumOfPaylineWonCombos=\"1\"><PaylineWonCombo "
                                     "WonComboId=\"w1\" WonAmount=\"2.5\" "
                                     "PaylineId=\"0\"/></PaylineWonComboList>")) +
        "</PrimaryWagerResponse>");
    const Names raised = game.views->since(from);
    // Each of the three reels reports its own end, but the win is presented once for the whole
    // game.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION),
              3);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), CommonActionsCreator::WIN_PRESENTATION_ACTION), 1);
    for (const auto& reel : game.reels) {
        EXPECT_EQ(reel->symbols().size(), 3u);
    }

    // The one win animates its symbols on the line, the top row, for 1500 ms.
    EXPECT_EQ(game.views->count(SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION), 1u);
    // Child 0 is the symbol in the top row. The cast gives null if the reel were still showing
    // something other than its symbols.
    const auto topSymbol = [&game](std::size_t reel) {
        return std::dynamic_pointer_cast<testing::TestSymbol>(
            game.reels[reel]->ReelInstance()->getChildAt(0));
    };
    EXPECT_TRUE(topSymbol(0)->animating());
    clock.advance(1500);
    EXPECT_FALSE(topSymbol(0)->animating());
    // Lets the rest of the win presentation run out. Only after it does the game tell the server
    // that it has ended, and the game goes idle when the server has answered.
    clock.advance(10000);
    EXPECT_NE(game.round.lastSent().find("PrimaryGameEnded"), std::string::npos) << game.round.lastSent();

    game.round.receive(
        "<PrimaryGameEndedResponse CommandId=\"" + game.round.lastCommandId() +
        "\" CommandType=\"Response\" GameId=\"G1\" Finished=\"true\" "
        "GameState=\"GameCycleStates.GameIdleActive\" FinalCredits=\"101\" TotalWin=\"2.5\"/>");
    // One idle action for the whole round, although three reels ended their presentation.
    EXPECT_EQ(game.views->count(CommonActionsCreator::GAME_IDLE_ACTION), 1u);
    EXPECT_EQ(game.state(), CommonGameStateModel::GAME_IDLE);
    // Of the three reels, only the first plays and stops the spin sound, so it is heard once and
    // not three times over.
    EXPECT_EQ(TestReelMediator::sounds, (Names{"play Reel0", "stop Reel0"}));
}

// A rejected wager stops every reel as rejected; the game used to go idle once per reel, so
// that autoplay started one game per reel.
TEST(SlotCommonRoundTest, ARejectedWagerOnFiveReelsGoesIdleOnceAndAutoplayStartsOneGame) {
    auto& clock = ::client::testing::testScheduler();
    ViewedRound game(5);
    game.ready(5);
    // Autoplay is switched on before the first spin, so each idle action of this game could start
    // another wager; a surplus one would show in the number of sent commands.
    game.round.raise(CommonActionsCreator::SET_AUTOPLAY_ACTION, std::make_shared<platform::Flag>(true));
    game.spin();
    // Taken after the first wager went out, so just the commands that follow the rejection are
    // counted.
    const auto sent = game.round.transport->sent.size();
    game.round.receive("<PrimaryWagerResponse CommandId=\"" + game.round.lastCommandId() +
                       "\" CommandType=\"Response\" GameId=\"G1\" FinalCredits=\"80\"><BetInfo BetId=\"B1\" "
                       "Status=\"ERROR\"/></PrimaryWagerResponse>");
    EXPECT_EQ(game.views->count(CommonActionsCreator::GAME_IDLE_ACTION), 1u);
    // A rejected game has nothing to present, so the five reels stop without the action that
    // normally follows a stop.
    EXPECT_EQ(game.views->count(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION), 0u);
    clock.advance(1000);
    // After one second of clock time exactly one new command has gone out, not five, and the game
    // waits for the server's answer again.
    EXPECT_EQ(game.round.transport->sent.size(), sent + 1);
    EXPECT_EQ(game.state(), CommonGameStateModel::PRIMARY_GAME_ESCROW);
}

} // namespace
} // namespace games::slot::common
