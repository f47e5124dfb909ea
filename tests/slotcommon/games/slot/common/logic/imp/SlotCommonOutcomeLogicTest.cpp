/*
 * Plays whole slot games through a SlotRound and compares the actions raised and the messages sent
 * with the expected order. The fixture prepares a configuration; playTo then configures the round,
 * credits it, bets, answers the wager with an outcome and reports reels as stopped. Once the last
 * reel is in, the outcome logic either presents wins, timed by the shared test scheduler, or ends
 * the game at once. The game-end answer can be given only after that, because it quotes the id of
 * the last command sent. Tests that need a second, independent game build their own SlotRound
 * instead of using the fixture's.
 */
#include "slotcommon/games/slot/common/logic/imp/SlotCommonOutcomeLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/models/CommonPickBonusModel.h"
#include "mvc/games/common/mvc/models/CommonProgressiveModel.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/decision/model/DecisionModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonAnimateSymbolsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonLineObjectsModel.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"

#include <gtest/gtest.h>

namespace games::slot::common::logic::imp {
namespace {

using actions::SlotCommonActionsCreator;
using actions::model::SlotCommonAnimateSymbolsModel;
using actions::model::SlotCommonLineObjectsModel;
using games::common::mvc::actions::CommonActionsCreator;
using testing::SlotRound;
using Ids = std::vector<std::string>;

// LogCapture is opened on this exact name, so the warning counted in the free games test is found
// only while the win animation logic logs under it.
constexpr const char* WIN_LOGGER =
    "net.Lumora.online.games.slot.common.logic.imp.SlotCommonWinAnimationLogic";

// Two payline wins on lines 0 and 2 and a scatter of C, which reels 0 and 2 of the window
// A,B,C|D,E,F|C,H,C show (reel 2 twice).
const std::string TWO_LINES_AND_A_SCATTER =
    "<PaylineWonComboList NumOfPaylineWonCombos=\"2\">"
    "<PaylineWonCombo WonComboId=\"W1\" WonAmount=\"50\" PaylineId=\"0\"/>"
    "<PaylineWonCombo WonComboId=\"W2\" WonAmount=\"70\" PaylineId=\"2\"/></PaylineWonComboList>"
    "<BasicScatterWonComboList NumOfBasicScatterWonCombos=\"1\">"
    "<BasicScatterWonCombo WonComboId=\"S1\" WonAmount=\"30\" "
    "NumOfSymbols=\"3\"/></BasicScatterWonComboList>";

// Holds one round and its configuration. Helpers work on the member slot, so tests with another
// round spell the steps out.
class SlotCommonOutcomeLogicTest : public ::testing::Test {
protected:
    // Runs after the members are initialised, so it can edit config in place before any test hands
    // it to the round.
    SlotCommonOutcomeLogicTest() {
        // Reel 2's strip reads C, H, C.
        (*config->ReelSet->Reels)[2]->ReelConfiguration =
            std::make_shared<std::vector<std::string>>(std::vector<std::string>{"2", "7", "2"});
        // Adds a win combo whose id is what a won combo in the outcome refers to by WonComboId.
        // The symbol is an index into ListOfSymbols and is repeated count times: index 1 with
        // count 3 gives W2 three trigger symbols, reported later under the name B.
        auto row = [&](const std::string& id, const std::string& trigger, std::size_t symbol,
                       std::size_t count) {
            auto combo = std::make_shared<models::SlotCommonWinComboModel>();
            combo->winComboId = id;
            combo->winComboTriggerString = trigger;
            for (std::size_t i = 0; i < count; ++i) {
                combo->winComboTrigger.push_back((*config->ListOfSymbols)[symbol]);
            }
            config->addWinComboToListOfWinCombos(combo);
        };
        // W1 has two trigger symbols, so its animation covers Reel0 and Reel1 and leaves Reel2
        // out, while W2 with three covers all reels.
        row("W1", "0|0|65535", 0, 2);
        row("W2", "1|1|1", 1, 3);
        row("S1", "2|2|2", 2, 3);
    }

    // A played game whose answer carries the outcome, up to the reports of all but the last reel.
    void playTo(const std::string& outcome, std::int32_t reportedReels) {
        // Reads the member config at this moment, so a test that wants another configuration must
        // assign it before calling playTo.
        slot.configure(config);
        slot.credit(100);
        slot.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
        slot.answerWager(SlotRound::parameter("SlotGameOutcome", outcome));
        // Reports run from reel 0 upwards. With three reels, 2 leaves the deciding report to the
        // test, 3 completes the spin, and 0 stops right after the wager's answer.
        for (std::int32_t i = 0; i < reportedReels; ++i) {
            reelStopped(i);
        }
    }
    void reelStopped(std::int32_t reel) {
        slot.raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
                   std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
                       "1", "Reel" + std::to_string(reel)));
    }
    // Counts the messages sent so far. It is 1 while the reels stop and the wins are shown, and
    // becomes 2 when the game end goes out.
    std::size_t sent() const { return slot.round.transport->sent.size(); }
    void answerGameEnd(const std::string& attributes) {
        // The response is matched to its request by the command id, so the game end must be the
        // last message sent when this is called.
        slot.round.receive("<PrimaryGameEndedResponse CommandId=\"" + slot.round.lastCommandId() +
                           "\" CommandType=\"Response\" GameId=\"G1\" " + attributes + "/>");
    }
    // A game without a win played to its last reel, on which the outcome logic ends it.
    void playGame() { playTo(testing::outcomeDocument("1", "0|0|0"), 3); }
    // Goes on with the same round without configuring or crediting it again, so whatever the logic
    // remembers from the first game is still there.
    void playNextGame() {
        slot.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
        slot.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "0|0|0")));
        for (std::int32_t i = 0; i < 3; ++i) {
            reelStopped(i);
        }
    }
    // The amounts 120 and 20 are the figures the credit and win meters are expected to show
    // afterwards.
    void finishGame() {
        answerGameEnd("Finished=\"true\" GameState=\"GameCycleStates.GameIdleActive\" FinalCredits=\"120\" "
                      "TotalWin=\"20\"");
    }

    SlotRound slot;
    // Shared with the round once configured. Each test gets its own fixture object and therefore a
    // new configuration.
    std::shared_ptr<models::SlotCommonConfigModel> config = testing::baseConfig();
};

TEST_F(SlotCommonOutcomeLogicTest, OnlyTheLastReelOfFiveDecides) {
    // Replaces the fixture's configuration, and with it the changed strip and the three win
    // combos. That does no harm here, since the outcome wins nothing.
    config = testing::baseConfig("1", 5);
    playTo(testing::outcomeDocument("1", "0|0|0|0|0"), 4);
    // Four of five reels have reported and the wager is still the one message out, so neither the
    // presentation nor the game end has started early.
    EXPECT_EQ(sent(), 1u);
    EXPECT_EQ(slot.count(CommonActionsCreator::WIN_PRESENTATION_ACTION), 0u);
    reelStopped(4);
    // Nothing won: the game ends at once.
    ASSERT_EQ(sent(), 2u);
    EXPECT_NE(slot.round.lastSent().find("<PrimaryGameEnded GameId=\"G1\""), std::string::npos)
        << slot.round.lastSent();
    EXPECT_EQ(slot.count(CommonActionsCreator::WIN_PRESENTATION_ACTION), 0u);
}

// Follows the whole timeline: the overview at 0 ms, the single wins at 1500, 4500 and 7500 ms, and
// the end at 10500 ms.
TEST_F(SlotCommonOutcomeLogicTest, TwoLinesAndAScatterAreShownTogetherThenOneByOne) {
    auto& clock = ::client::testing::testScheduler();
    // The total of 150 is the sum of 50, 70 and 30. The last reel is held back so that the mark
    // below separates what its report sets off.
    playTo(testing::outcomeDocument("1", "0|0|0", 150, TWO_LINES_AND_A_SCATTER), 2);
    const auto from = slot.mark();
    reelStopped(2);
    const Ids hide{SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION,
                   CommonActionsCreator::HIDE_GAME_INFO_ACTION};
    // Builds the actions expected for one win. What was shown before is hidden first; a scatter
    // has no payline, so its step lacks the SHOW_LINES action.
    auto single = [&](const std::string& amount, bool line) {
        Ids step = hide;
        if (line) {
            step.push_back(SlotCommonActionsCreator::SHOW_LINES_ACTION);
        }
        step.push_back(SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION);
        step.push_back("CommonMVCActions.ShowGameInfo WIN " + amount);
        return step;
    };
    // The overview comes within the last reel's own report, without any clock advance. It shows
    // the total and sets the win meter, but hides nothing and animates no symbols.
    EXPECT_EQ(slot.raisedSince(from),
              (Ids{CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
                   CommonActionsCreator::WIN_PRESENTATION_ACTION, SlotCommonActionsCreator::SHOW_LINES_ACTION,
                   "CommonMVCActions.ShowGameInfo WIN 150", "CommonMVCActions.SetMeter WinMeter=150"}));
    auto overview =
        slot.models<SlotCommonLineObjectsModel>(SlotCommonActionsCreator::SHOW_LINES_ACTION).back();
    // Three wins give two lines, because the scatter belongs to no payline. The assertion must
    // stop the test here, as the next check indexes the list.
    ASSERT_TRUE(overview->Lines && overview->Lines->size() == 2u);
    EXPECT_EQ((*overview->Lines)[1]->Id, 2);

    auto mark = slot.mark();
    // Advancing 1499 ms and then 1 ms pins the overview's length to exactly 1500 ms: an unchanged
    // mark means that nothing was raised in between.
    clock.advance(1499);
    EXPECT_EQ(slot.mark(), mark);
    clock.advance(1);
    EXPECT_EQ(slot.raisedSince(mark), single("50", true));
    mark = slot.mark();
    clock.advance(3000);
    EXPECT_EQ(slot.raisedSince(mark), single("70", true));
    mark = slot.mark();
    clock.advance(3000);
    EXPECT_EQ(slot.raisedSince(mark), single("30", false));
    // All three wins have been started, yet the game end is not sent until the last one has had
    // its 3000 ms.
    EXPECT_EQ(sent(), 1u);
    mark = slot.mark();
    clock.advance(3000);
    // The closing step hides the last win and names the game that ended; only then does the game
    // end go to the server.
    Ids end = hide;
    end.push_back("CommonMVCActions.WinPresentationEndedAction G1");
    EXPECT_EQ(slot.raisedSince(mark), end);
    EXPECT_NE(slot.round.lastSent().find("<PrimaryGameEnded GameId=\"G1\""), std::string::npos);

    // Collects the animations of the whole round in the order raised. There are three, one for
    // each single win, since the overview has none.
    const auto animations =
        slot.models<SlotCommonAnimateSymbolsModel>(SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION);
    ASSERT_EQ(animations.size(), 3u);
    for (const auto& animation : animations) {
        // Half of the 3000 ms for which a single win stays on screen.
        EXPECT_EQ(animation->animationDuration, 1500);
    }
    // Line 2 of W2 runs on row 2 of all three reels; W1 pays two symbols on row 0.
    EXPECT_EQ(*animations[0]->symbolIndicesByReelId,
              (std::map<std::string, std::vector<std::int32_t>>{{"Reel0", {0}}, {"Reel1", {0}}}));
    EXPECT_EQ(*animations[1]->symbolIndicesByReelId, (std::map<std::string, std::vector<std::int32_t>>{
                                                         {"Reel0", {2}}, {"Reel1", {2}}, {"Reel2", {2}}}));
    EXPECT_EQ(animations[1]->triggerSymbolName, "B");
    // Every reel has an entry, even Reel1, which shows no C and gets an empty list. Reel2 lists
    // rows 0 and 2 because its strip was set to C, H, C.
    EXPECT_EQ(*animations[2]->symbolIndicesByReelId, (std::map<std::string, std::vector<std::int32_t>>{
                                                         {"Reel0", {2}}, {"Reel1", {}}, {"Reel2", {0, 2}}}));
    // Entry 0 is the overview, so entry 1 is the first single win, W1 with its amount of 50.
    const auto lines = slot.models<SlotCommonLineObjectsModel>(SlotCommonActionsCreator::SHOW_LINES_ACTION);
    EXPECT_EQ((*lines[1]->Lines)[0]->VisabilityTime, 3000);
    EXPECT_EQ((*lines[1]->Lines)[0]->WinAmount, 50);
}

TEST_F(SlotCommonOutcomeLogicTest, OneWinGoesWithoutOverviewAndFreeGamesAloneEndAtOnce) {
    auto& clock = ::client::testing::testScheduler();
    // The count attribute says 3 but one combo is listed. The win is still treated as a single
    // one, so the listed combos decide.
    playTo(testing::outcomeDocument("1", "0|0|0", 50,
                                    "<PaylineWonComboList NumOfPaylineWonCombos=\"3\">"
                                    "<PaylineWonCombo WonComboId=\"W1\" WonAmount=\"50\" PaylineId=\"0\"/>"
                                    "</PaylineWonComboList>"),
           3);
    // Setting the win meter is part of the overview. Its absence, with the win already shown once,
    // proves that the overview was skipped.
    EXPECT_EQ(slot.count("CommonMVCActions.SetMeter WinMeter=50"), 0u);
    EXPECT_EQ(slot.count("CommonMVCActions.ShowGameInfo WIN 50"), 1u);
    // No 1500 ms overview comes first, so the presentation is over after the 3000 ms of the one
    // win.
    clock.advance(3000);
    EXPECT_EQ(slot.count("CommonMVCActions.WinPresentationEndedAction G1"), 1u);

    // Must be opened before the second round plays, or the warning would be written before anyone
    // listens.
    const ::client::testing::LogCapture log(WIN_LOGGER);
    SlotRound fresh;
    fresh.configure(testing::baseConfig());
    fresh.credit(100);
    fresh.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
    // An outcome with a total of 0 and no won combos, whose ten free spins alone call for a
    // presentation.
    fresh.answerWager(SlotRound::parameter(
        "SlotGameOutcome", testing::outcomeDocument("1", "0|0|0", 0, "", " NumberOfFreeSpins=\"10\"")));
    const auto from = fresh.mark();
    // Three reports complete the spin although each names Reel0, so it is their number and not the
    // reel names that counts here.
    for (int reel = 0; reel < 3; ++reel) {
        fresh.raise(
            CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
            std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>("1", "Reel0"));
    }
    const auto raised = fresh.raisedSince(from);
    // The mark lies before the reel reports, so those come first in the list; comparing the last
    // three entries skips them. No clock advance is needed, as there is no win to display.
    EXPECT_EQ(
        std::vector<std::string>(raised.end() - 3, raised.end()),
        (Ids{CommonActionsCreator::WIN_PRESENTATION_ACTION, SlotCommonActionsCreator::FREE_GAMES_WON_ACTION,
             "CommonMVCActions.WinPresentationEndedAction G1"}));
    auto won = fresh.models<platform::Number>(SlotCommonActionsCreator::FREE_GAMES_WON_ACTION);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]->value(), 10);
    // The presentation action is raised for the free games too, and the win animation logic,
    // finding no win to animate, warns once.
    EXPECT_EQ(log.count("WARNING Although WIN_PRESENTATION_ACTION invoked, there is no win in outcome."), 1u);
}

TEST_F(SlotCommonOutcomeLogicTest, AFinishedGameSetsThePayoutAndGoesIdle) {
    playGame();
    EXPECT_NE(slot.round.lastSent().find("<PrimaryGameEnded GameId=\"G1\""), std::string::npos)
        << slot.round.lastSent();
    // The mark is set after the game end was sent, so the list holds just what the server's answer
    // causes.
    const auto from = slot.mark();
    finishGame();
    // Order matters: payout and meters take the final figures before the game turns idle and the
    // interface is enabled for the next bet.
    EXPECT_EQ(slot.raisedSince(from),
              (Ids{"SlotCommon.SetTotalPayoutAction 20", "CommonMVCActions.AnimateMeter WinMeter=20",
                   "CommonMVCActions.AnimateMeter CreditMeter=120", CommonActionsCreator::GAME_IDLE_ACTION,
                   "CommonMVCActions.EnableInterface",
                   "CommonMVCActions.ShowGameInfo Press SPIN to start new game!"}));
}

// A game end that names no amounts shows no payout and leaves the win and the credit meters at
// the last figures the server gave.
TEST_F(SlotCommonOutcomeLogicTest, AFinishedGameWithoutItsAmountsLeavesTheMeters) {
    playGame();
    const auto from = slot.mark();
    // Without FinalCredits and TotalWin the payout and both meter actions drop out, while the
    // three steps into the idle state stay the same.
    answerGameEnd("Finished=\"true\" GameState=\"GameCycleStates.GameIdleActive\"");
    EXPECT_EQ(slot.raisedSince(from),
              (Ids{CommonActionsCreator::GAME_IDLE_ACTION, "CommonMVCActions.EnableInterface",
                   "CommonMVCActions.ShowGameInfo Press SPIN to start new game!"}));
    // The credit of 100 less the bet of 1: a missing amount must not be taken as zero.
    EXPECT_DOUBLE_EQ(slot.state().CurrentMoney(), 99);
}

TEST_F(SlotCommonOutcomeLogicTest, FreeGamesEndOnceAtTheFirstFinishedGame) {
    playGame();
    // Raised while the game end is still unanswered, so the finished answer that follows is the
    // first one after the free games started.
    slot.raise(SlotCommonActionsCreator::START_FREE_GAMES_ACTION, config);
    finishGame();
    playNextGame();
    finishGame();
    // Two finished games give two idle actions but one end of free games, so the first finished
    // game must also clear the flag.
    EXPECT_EQ(slot.count(SlotCommonActionsCreator::END_FREE_GAMES_ACTION), 1u);
    EXPECT_EQ(slot.count(CommonActionsCreator::GAME_IDLE_ACTION), 2u);
}

// A game left during its free games must not end free games in the next game.
TEST_F(SlotCommonOutcomeLogicTest, TheFreeGamesFlagDoesNotOutliveItsGame) {
    {
        // Destroyed at the end of the block, before the next round exists. A flag kept outside the
        // round's own objects would survive this and show up below.
        SlotRound left;
        left.configure(testing::baseConfig());
        left.raise(SlotCommonActionsCreator::START_FREE_GAMES_ACTION, testing::baseConfig());
    }
    SlotRound next;
    next.configure(testing::baseConfig());
    next.credit(100);
    next.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
    next.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "0|0|0")));
    for (std::int32_t i = 0; i < 3; ++i) {
        next.raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
                   std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
                       "1", "Reel" + std::to_string(i)));
    }
    next.round.receive("<PrimaryGameEndedResponse CommandId=\"" + next.round.lastCommandId() +
                       "\" CommandType=\"Response\" GameId=\"G1\" Finished=\"true\" "
                       "GameState=\"GameCycleStates.GameIdleActive\" FinalCredits=\"1\" TotalWin=\"0\"/>");
    EXPECT_EQ(next.count(SlotCommonActionsCreator::END_FREE_GAMES_ACTION), 0u);
    // Shows that the game really finished; without it the zero count above would also hold for a
    // game that never got so far.
    EXPECT_EQ(next.count(CommonActionsCreator::GAME_IDLE_ACTION), 1u);
}

TEST_F(SlotCommonOutcomeLogicTest, AnUnfinishedGameGoesOnAndUpdatesTheProgressives) {
    playGame();
    // Written out because the answer needs a child element. It has no Finished attribute, and that
    // makes the game go on with an additional game instead of turning idle.
    slot.round.receive("<PrimaryGameEndedResponse CommandId=\"" + slot.round.lastCommandId() +
                       "\" CommandType=\"Response\" GameId=\"G1\" FinalCredits=\"1\">" +
                       SlotRound::parameter("ProgressiveStatus", "a;L1;12.50|b;L2;3") +
                       "</PrimaryGameEndedResponse>");
    EXPECT_EQ(slot.count(CommonActionsCreator::ADDITIONAL_GAME_ACTION), 1u);
    auto levels = slot.models<games::common::mvc::models::CommonProgressiveModel>(
        CommonActionsCreator::PROGRESSIVE_METER_UPDATE_ACTION);
    // Entries are split at | and their fields at ;, so a;L1;12.50 becomes level L1 with the amount
    // 12.5.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->LevelID, "L1");
    EXPECT_EQ(levels[0]->Amount, 12.5);
    EXPECT_EQ(levels[1]->LevelID, "L2");
    EXPECT_EQ(levels[1]->Amount, 3);
}

TEST_F(SlotCommonOutcomeLogicTest, TheBagPrizesOfTheOutcomeAnswerAPickDecision) {
    // Another parameter stands first, so the prizes have to be found by name and not by position.
    const std::string prizes =
        "<CustomParameterList NumOfParameters=\"2\"><CustomParameters Name=\"Other\" Value=\"1\"/>"
        "<CustomParameters Name=\"BagPrizes\" Value=\"10|20|50\"/></CustomParameterList>";
    // Takes the round as an argument because the decision is raised in several rounds, each time
    // before the wager is answered.
    auto decide = [](SlotRound& round, const std::string& gameId) {
        auto decision = std::make_shared<::client::interfaces::decision::model::CheckDecisionModel>();
        decision->gameId = gameId;
        round.raise(CommonActionsCreator::PICK_BONUS_DECISION_ACTION, decision);
    };
    decide(slot, "G1");
    // No reel is reported: the pick answer must come with the outcome itself. The total win of 20
    // becomes its Win.
    playTo(testing::outcomeDocument("1", "0|0|0", 20, prizes), 0);
    auto picks = slot.models<games::common::mvc::models::CommonPickBonusModel>(
        CommonActionsCreator::PICK_BONUS_DECISION_RESPONSE_ACTION);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->PossibleWins, (std::vector<std::string>{"10", "20", "50"}));
    EXPECT_EQ(picks[0]->Win, 20);
    EXPECT_EQ(picks[0]->GameId, "G1");

    // Another game's answer, and the same answer in the next game start, give nothing.
    for (const bool sameStart : {true, false}) {
        // The decision names the right game but is raised in a round that is gone before the next
        // one is built, so nothing of it may carry over.
        if (!sameStart) {
            SlotRound left;
            decide(left, "G1");
        }
        SlotRound other;
        if (sameStart) {
            // The decision belongs to G2 while the wager's answer is for G1, so the ids do not
            // match.
            decide(other, "G2");
        }
        other.configure(testing::baseConfig());
        other.credit(100);
        other.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
        other.answerWager(
            SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "0|0|0", 20, prizes)));
        EXPECT_EQ(other.count(CommonActionsCreator::PICK_BONUS_DECISION_RESPONSE_ACTION), 0u) << sameStart;
    }
}

} // namespace
} // namespace games::slot::common::logic::imp
