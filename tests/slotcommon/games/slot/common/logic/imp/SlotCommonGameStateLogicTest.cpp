/*
 * Drives the slot's game state logic from outside and checks what comes back: the actions it
 * raises, the commands it sends, the state it holds and the lines it logs. A SlotRound carries
 * each scenario: a test configures a game, gives credit, raises actions, feeds in server answers
 * and reads the recorded results. The usual order is configure, credit, bet, answer, then one stop
 * report per reel, because later steps are judged against the state the earlier ones left. The
 * configuration model is shared with the logic, so tests change its fields in the middle of a
 * scenario. Autoplay timing runs on a test scheduler that moves only when advanced.
 */
#include "slotcommon/games/slot/common/logic/imp/SlotCommonGameStateLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonPickBonusModel.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

#include <gtest/gtest.h>

#include <regex>

namespace games::slot::common::logic::imp {
namespace {

using actions::SlotCommonActionsCreator;
using actions::model::SlotCommonSpinReelModel;
using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using testing::SlotRound;
using Ids = std::vector<std::string>;

// Log captures attach to this name, so it has to equal the logger name used by the logic;
// otherwise the expected SEVERE and WARNING lines would not be counted.
constexpr const char* LOGGER = "net.Lumora.online.games.slot.common.logic.imp.SlotCommonGameStateLogic";

// Fixture with one slot and one base configuration, both built anew for each test. Loops whose
// cases must not influence each other create their own SlotRound instead of using the member.
class SlotCommonGameStateLogicTest : public ::testing::Test {
protected:
    // Configured, with the credit given and the bet on all three lines.
    void ready(double credit = 100, std::int32_t lines = 3) {
        // The line count is written last, straight onto the shared model: configuring a base game
        // announces one bet line, and the tests want their own number without a lines action in
        // the record. With the defaults the stake is 3 lines x 0.5 = 1.5, a figure many credit
        // checks below rest on.
        slot.configure(config);
        slot.credit(credit);
        config->BetLinesSelected = lines;
    }
    // Raising the action is only a request. A command goes out if the round is idle and the credit
    // covers the stake; several tests use this same call to show that nothing is sent.
    void spin() { slot.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1)); }
    // A wager answered for that game and its three reels reported stopped: the game played.
    void playGame(const std::string& gameId = "G1") {
        // Two different ids are in play: gameId ("G1") names the server's round, while "1" is the
        // id of the slot configuration, which the outcome document and the reel reports carry. The
        // 99 is the credit after the answer.
        spin();
        slot.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "0|0|0")), 99,
                         gameId);
        reelsStopped("1");
    }
    // Reports one ended presentation per reel, Reel0 to Reel2. The id is that of the slot
    // configuration, and reports for a game other than the current one are not counted, so a free
    // game needs its own id here.
    void reelsStopped(const std::string& slotGameId) {
        for (int reel = 0; reel < 3; ++reel) {
            slot.raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
                       std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
                           slotGameId, "Reel" + std::to_string(reel)));
        }
    }
    // Collects the stop models of the whole test so far, not since a mark. A test that stops the
    // reels more than once has to compare sizes before and after.
    std::vector<std::shared_ptr<SlotCommonSpinReelModel>> stops() const {
        return slot.models<SlotCommonSpinReelModel>(SlotCommonActionsCreator::STOP_SPINNING);
    }

    SlotRound slot;
    // The logic works on this same object after configure, so writing to MaxBet, GameType or
    // BetLinesSelected later takes effect without configuring again.
    std::shared_ptr<models::SlotCommonConfigModel> config = testing::baseConfig();
};

// The bet element of the last command sent.
std::string sentBet(const SlotRound& slot) {
    // The match holds iterators into the searched string, so the command is kept in a named local
    // until bet.str() has copied the text. The space after "<Bet" in the pattern keeps longer
    // element names such as BetInfo from matching. Without a match the result is empty, which
    // makes the callers' find checks fail.
    std::smatch bet;
    const auto sent = slot.round.lastSent();
    return std::regex_search(sent, bet, std::regex(R"re(<Bet [^>]*>)re")) ? bet.str() : "";
}

// The full ordered list matters here: old paylines disappear and all three reels start before the
// wager is raised, so the player sees movement without waiting for the answer. Payout and win
// meter go back to 0 only after that.
TEST_F(SlotCommonGameStateLogicTest, ABaseGameStartsTheReelsThenSendsTheWager) {
    ready();
    const auto from = slot.mark();
    spin();
    EXPECT_EQ(
        slot.raisedSince(from),
        (Ids{CommonActionsCreator::MAKE_BET_ACTION, SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION,
             SlotCommonActionsCreator::START_SPINNING_ACTION, SlotCommonActionsCreator::START_SPINNING_ACTION,
             SlotCommonActionsCreator::START_SPINNING_ACTION, CommonActionsCreator::PRIMARY_WAGER_ACTION,
             "SlotCommon.SetTotalPayoutAction 0", "CommonMVCActions.ShowGameInfo Good luck!",
             "CommonMVCActions.SetMeter WinMeter=0"}));
    EXPECT_EQ(slot.state().GameState(), CommonGameStateModel::PRIMARY_GAME_ESCROW);
    const auto reels = slot.models<SlotCommonSpinReelModel>(SlotCommonActionsCreator::START_SPINNING_ACTION);
    ASSERT_EQ(reels.size(), 3u);
    EXPECT_EQ(reels[2]->ReelId, "Reel2");
    EXPECT_EQ(reels[2]->GameId, "1");
    // Only the form of the bet id is checked, upper-case hexadecimal in groups of 8-4-4-4-12.
    EXPECT_TRUE(std::regex_search(
        sentBet(slot),
        std::regex(R"re(BetId="[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")re")))
        << sentBet(slot);
    EXPECT_NE(slot.round.lastSent().find("\"EUR\""), std::string::npos) << slot.round.lastSent();
}

TEST_F(SlotCommonGameStateLogicTest, TheWagerCarriesTheRoundedStakeAndThePlayedLines) {
    struct Case {
        std::string betType;
        double bet;
        std::int32_t lines;
        double credit;
        std::string amount;
        std::string position;
    };
    // 0.1 on three lines multiplies to just above 0.3: only the rounded stake passes a credit of 0.3.
    const std::vector<Case> cases{{"BET_PER_PAYLINE", 0.5, 3, 100, "1.5", "1|2|3"},
                                  {"BET_PER_PAYLINE", 0.5, 2, 100, "1", "1|2"},
                                  {"BET_PER_GAME", 0.5, 3, 100, "0.5", "ALL"},
                                  {"BET_PER_PAYLINE", 0.1, 3, 0.3, "0.3", "1|2|3"}};
    for (const auto& c : cases) {
        // Each case needs a fresh round, since a sent wager leaves the idle state and a second bet
        // on the same round would send nothing.
        SlotRound round;
        auto model = testing::baseConfig();
        round.configure(model);
        // The bet fields are set after configure, which announces its own starting bet, and before
        // the credit and the spin that depend on them.
        model->BetType = c.betType;
        model->Bet = c.bet;
        model->BetLinesSelected = c.lines;
        round.credit(c.credit);
        round.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
        const auto bet = sentBet(round);
        EXPECT_NE(bet.find("Amount=\"" + c.amount + "\""), std::string::npos) << c.betType << " " << bet;
        EXPECT_NE(bet.find("Position=\"" + c.position + "\""), std::string::npos) << bet;
        EXPECT_NE(bet.find("Type=\"" + c.betType + "\""), std::string::npos) << bet;
    }
}

// An outcome position of 0 is reported as StopPosition 1, while the window of three symbols still
// begins at strip position 0, giving A,B,C on the first reel. The stopped-reel count stays 0
// because stopping is only ordered here; it grows when the reels report their ended presentation.
TEST_F(SlotCommonGameStateLogicTest, TheOutcomeStopsEveryReelOnItsThreeSymbols) {
    ready();
    spin();
    slot.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "0|0|0")));
    EXPECT_EQ(slot.state().GameState(), CommonGameStateModel::PRIMARY_GAME_STARTED);
    const auto reels = stops();
    ASSERT_EQ(reels.size(), 3u);
    for (std::size_t i = 0; i < reels.size(); ++i) {
        EXPECT_EQ(reels[i]->ReelId, "Reel" + std::to_string(i));
        EXPECT_EQ(reels[i]->StopPosition, 1);
        EXPECT_FALSE(reels[i]->Rejected);
        ASSERT_TRUE(reels[i]->Symbols);
        EXPECT_EQ(reels[i]->Symbols->size(), 3u);
    }
    EXPECT_EQ(slot.state().StopPositions(), "A,B,C|D,E,F|G,H,I");
    EXPECT_EQ(slot.state().NumberOfStoppedReels(), 0);
}

TEST_F(SlotCommonGameStateLogicTest, StopPositionsWrapAroundTheStripAndDefaultToZero) {
    // Reel 0's strip of five reads A B C D E, reel 1's D E F G H, reel 2's G H I A B.
    config = testing::baseConfig("1", 3, 5);
    // In the first case, stop 4 on A B C D E reads E and wraps to A,B; stop -1 on D E F G H counts
    // back from the end to H, then D,E. Missing entries count as 0, and entries beyond the third
    // reel are ignored. In the last case, leading blanks, a plus sign and trailing letters do not
    // disturb the number (" 2x" is 2), while "junk" gives 0.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"4|-1|2", "E,A,B|H,D,E|I,A,B"},      {"", "A,B,C|D,E,F|G,H,I"},
        {"1", "B,C,D|D,E,F|G,H,I"},           {"0|0|0|0|0|65535|65535", "A,B,C|D,E,F|G,H,I"},
        {" 2x|junk|+1", "C,D,E|D,E,F|H,I,A"},
    };
    for (const auto& [positions, window] : cases) {
        SlotRound round;
        auto model = testing::baseConfig("1", 3, 5);
        round.configure(model);
        round.credit(100);
        round.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
        round.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", positions)));
        EXPECT_EQ(round.state().StopPositions(), window) << "stops \"" << positions << "\"";
    }
}

TEST_F(SlotCommonGameStateLogicTest, ARejectedWagerStopsTheReelsOnTheSubstituteOutcome) {
    ready();
    spin();
    // The answer repeats the id of the command just sent, so it belongs to the open wager. Its
    // ERROR status makes it a rejection, yet its FinalCredits of 80 still becomes the current
    // money.
    slot.round.receive("<PrimaryWagerResponse CommandId=\"" + slot.round.lastCommandId() +
                       "\" CommandType=\"Response\" GameId=\"G1\" FinalCredits=\"80\"><BetInfo BetId=\"B1\" "
                       "Status=\"ERROR\"/></PrimaryWagerResponse>");
    // The reels are already spinning when the rejection arrives and must come to rest somewhere,
    // so a substitute outcome without a win is put in place and every stop is marked Rejected.
    EXPECT_EQ(slot.state().SlotOutcome()->ReelStopPositions, "0|0|0|0|0|65535|65535");
    EXPECT_EQ(slot.state().SlotOutcome()->TotalWin, 0);
    const auto reels = stops();
    ASSERT_EQ(reels.size(), 3u);
    EXPECT_TRUE(reels[0]->Rejected && reels[1]->Rejected && reels[2]->Rejected);
    EXPECT_EQ(slot.state().CurrentMoney(), 80);
}

// An accepted answer whose outcome cannot be read would stop the reels on a game the server
// never decided; it goes the rejected way instead and ends autoplay.
TEST_F(SlotCommonGameStateLogicTest, AnAcceptedWagerWithoutAReadableOutcomeIsHandledAsRejected) {
    // Four ways to have no readable outcome: no parameter at all, XML that breaks off, a document
    // with another root, and a proper root with no outcome in it.
    const std::vector<std::string> parameters{
        "",
        SlotRound::parameter("SlotGameOutcome", "<Slot><SlotGameOutcome"),
        SlotRound::parameter("SlotGameOutcome", "<Nothing/>"),
        SlotRound::parameter("SlotGameOutcome", "<Slot></Slot>"),
    };
    for (const auto& parameter : parameters) {
        // The capture lives for one pass of the loop, so the expected count of 1 applies to each
        // case by itself.
        const ::client::testing::LogCapture log(LOGGER);
        SlotRound round;
        auto model = testing::baseConfig();
        round.configure(model);
        round.credit(100);
        // Autoplay is switched on before the bet so that the checks below can see it being ended:
        // the flag is cleared and DISABLE_AUTOPLAY is raised exactly once.
        round.raise(CommonActionsCreator::SET_AUTOPLAY_ACTION, std::make_shared<platform::Flag>(true));
        round.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
        round.answerWager(parameter);
        EXPECT_EQ(
            log.count("SEVERE Accepted wager answer without a readable SlotGameOutcome; handled as rejected"),
            1u)
            << parameter;
        const auto reels = round.models<SlotCommonSpinReelModel>(SlotCommonActionsCreator::STOP_SPINNING);
        ASSERT_EQ(reels.size(), 3u) << parameter;
        EXPECT_TRUE(reels[0]->Rejected);
        EXPECT_EQ(round.state().SlotOutcome()->ReelStopPositions, "0|0|0|0|0|65535|65535");
        EXPECT_FALSE(round.state().AutoplayActive());
        EXPECT_EQ(round.count(SlotCommonActionsCreator::DISABLE_AUTOPLAY), 1u);
    }
}

// Nothing is configured here. The first request yields a default model and the second returns the
// same object, so changes made to it are not lost between calls. Even with a credit of 100 the bet
// sends no command and the state stays idle.
TEST_F(SlotCommonGameStateLogicTest, AGameIdWithoutAModelGetsTheDefaultModelWhichCannotBet) {
    auto model = slot.state().SlotConfigModel();
    EXPECT_EQ(model->MaxBetPerLine, 20);
    EXPECT_EQ(model->MinBetPerLine, 1);
    EXPECT_EQ(slot.state().SlotConfigModel(), model);
    slot.credit(100);
    spin();
    EXPECT_EQ(slot.round.transport->sent.size(), 0u);
    EXPECT_EQ(slot.state().GameState(), CommonGameStateModel::GAME_IDLE);
}

TEST_F(SlotCommonGameStateLogicTest, BetChangesStayWithinTheChipLimits) {
    ready();
    // The limit equals the current bet of 0.5, so there is no higher chip to take: the record
    // holds nothing but the request itself, with no bet or total announced.
    config->MaxBet = 0.5;
    auto from = slot.mark();
    slot.raise(SlotCommonActionsCreator::BET_UP_ACTION);
    EXPECT_EQ(slot.raisedSince(from), (Ids{SlotCommonActionsCreator::BET_UP_ACTION}));
    EXPECT_EQ(config->Bet, 0.5);

    // With room up to 2, the bet moves one chip from 0.5 to 1. Over three lines the total becomes
    // 3, and both values are announced in that order.
    config->MaxBet = 2;
    from = slot.mark();
    slot.raise(SlotCommonActionsCreator::BET_UP_ACTION);
    EXPECT_EQ(slot.raisedSince(from),
              (Ids{SlotCommonActionsCreator::BET_UP_ACTION, "SlotCommon.SetBetPerLineAction 1",
                   "SlotCommon.SetTotalBetAction 3"}));
    EXPECT_EQ(config->BetIndex, 1);

    // A chip the credit does not cover is taken back at once.
    slot.credit(4);
    // The present stake of 3 is covered by a credit of 4, but the next chip on three lines is not.
    // Both the bet and its index must return to their earlier values, or the index would point at
    // a chip that is not the one being bet.
    slot.raise(SlotCommonActionsCreator::BET_UP_ACTION);
    EXPECT_EQ(config->Bet, 1);
    EXPECT_EQ(config->BetIndex, 1);
}

TEST_F(SlotCommonGameStateLogicTest, LinesUpBeyondTheCreditLowersThePlayedLines) {
    // Two lines cost 2 x 0.5 = 1 and fit a credit of 1.2; a third would make 1.5. The logic first
    // announces 3 and then corrects to 2, so listeners see both values and have to follow the last
    // one.
    ready(1.2, 2);
    slot.raise(SlotCommonActionsCreator::LINES_UP_ACTION);
    EXPECT_EQ(config->BetLinesSelected, 2);
    EXPECT_EQ(slot.count("SlotCommon.SetBetLinesAction 3"), 1u);
    EXPECT_EQ(slot.count("SlotCommon.SetBetLinesAction 2"), 1u);
}

TEST_F(SlotCommonGameStateLogicTest, TheMoneyCheckTellsOnlyChanges) {
    // Configured without ready(), so one line is played and the stake is 0.5.
    slot.configure(config);
    auto from = slot.mark();
    // A credit of 0 raises only the meter: the logic already starts out without enough money, so
    // there is no change to tell.
    slot.credit(0);
    EXPECT_EQ(slot.raisedSince(from), (Ids{"CommonMVCActions.SetMeter CreditMeter=0"}));
    from = slot.mark();
    slot.credit(10);
    EXPECT_EQ(slot.raisedSince(from),
              (Ids{"CommonMVCActions.SetMeter CreditMeter=10", CommonActionsCreator::ENABLE_INTERFACE_ACTION,
                   CommonActionsCreator::ENOUGH_MONEY_ACTION}));
    from = slot.mark();
    // Around the stake of 0.5, 5 is still enough, 0.2 crosses below and is told once, 0.1 is
    // silent, and 1 crosses back. Unlike the first crossing, this later one does not enable the
    // interface again.
    slot.credit(5);
    slot.credit(0.2);
    slot.credit(0.1);
    slot.credit(1);
    EXPECT_EQ(slot.raisedSince(from),
              (Ids{"CommonMVCActions.SetMeter CreditMeter=5", "CommonMVCActions.SetMeter CreditMeter=0.2",
                   CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION, "CommonMVCActions.SetMeter CreditMeter=0.1",
                   "CommonMVCActions.SetMeter CreditMeter=1", CommonActionsCreator::ENOUGH_MONEY_ACTION}));
}

TEST_F(SlotCommonGameStateLogicTest, MakeBetOutsideIdleOnlyChecksTheMoney) {
    ready();
    spin();
    const auto sent = slot.round.transport->sent.size();
    // The credit drops below the stake of 1.5 before the mark is taken, so the list shows only
    // what the second bet request causes: a money check and no new wager.
    slot.credit(0.5);
    const auto from = slot.mark();
    spin();
    EXPECT_EQ(slot.raisedSince(from),
              (Ids{CommonActionsCreator::MAKE_BET_ACTION, CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION}));
    EXPECT_EQ(slot.round.transport->sent.size(), sent);
}

TEST_F(SlotCommonGameStateLogicTest, AutoplayStartsOneGameAfterTheDelay) {
    auto& clock = ::client::testing::testScheduler();
    ready(100);
    slot.raise(CommonActionsCreator::SET_AUTOPLAY_ACTION, std::make_shared<platform::Flag>(true));
    // Idle is raised twice on purpose. Each one disables the interface, but both together must
    // lead to one start, otherwise two wagers would go out for one pause.
    slot.raise(CommonActionsCreator::GAME_IDLE_ACTION);
    slot.raise(CommonActionsCreator::GAME_IDLE_ACTION);
    EXPECT_EQ(slot.count(CommonActionsCreator::DISABLE_INTERFACE_ACTION), 2u);
    // The delay is pinned from both sides: nothing at 149, one command at 150. The long advance
    // afterwards shows that no second start was left waiting.
    clock.advance(149);
    EXPECT_EQ(slot.round.transport->sent.size(), 0u);
    clock.advance(1);
    EXPECT_EQ(slot.round.transport->sent.size(), 1u);
    clock.advance(1000);
    EXPECT_EQ(slot.count(CommonActionsCreator::MAKE_BET_ACTION + " 1"), 0u);
    EXPECT_EQ(slot.round.transport->sent.size(), 1u);
}

TEST_F(SlotCommonGameStateLogicTest, AutoplayWithoutEnoughCreditStartsNothingAndStaysOn) {
    auto& clock = ::client::testing::testScheduler();
    // A credit of 1 is below the stake of 1.5. The start is skipped when idle comes, but the
    // autoplay flag is left set.
    ready(1);
    slot.raise(CommonActionsCreator::SET_AUTOPLAY_ACTION, std::make_shared<platform::Flag>(true));
    slot.raise(CommonActionsCreator::GAME_IDLE_ACTION);
    clock.advance(1000);
    EXPECT_EQ(slot.round.transport->sent.size(), 0u);
    EXPECT_TRUE(slot.state().AutoplayActive());
}

TEST_F(SlotCommonGameStateLogicTest, DestroyingTheLogicDropsAPendingAutoplayStart) {
    auto& clock = ::client::testing::testScheduler();
    ready(100);
    slot.raise(CommonActionsCreator::SET_AUTOPLAY_ACTION, std::make_shared<platform::Flag>(true));
    slot.raise(CommonActionsCreator::GAME_IDLE_ACTION);
    // Destroying has to cancel the waiting start. The clock then runs well past the delay of 150,
    // so a timer still alive would show up as a sent command.
    slot.round.logics->destroy();
    clock.advance(1000);
    EXPECT_EQ(slot.round.transport->sent.size(), 0u);
}

TEST_F(SlotCommonGameStateLogicTest, OnlyStoppedReelsOfTheCurrentBaseOrFreeGameCount) {
    ready();
    spin();
    slot.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "0|0|0")));
    using games::common::mvc::models::CommonGamePresentationEndedModel;
    // The first report fits the current game "1" and counts. The second names game "2" and is left
    // out, although its reel has not been counted yet.
    slot.raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
               std::make_shared<CommonGamePresentationEndedModel>("1", "Reel0"));
    slot.raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
               std::make_shared<CommonGamePresentationEndedModel>("2", "Reel1"));
    EXPECT_EQ(slot.state().NumberOfStoppedReels(), 1);
    // The type is changed on the shared model while the id stays the same, so the next report is
    // turned away by the game type alone.
    config->GameType = types::SlotCommonGameType::BONUS_SPIN;
    slot.raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
               std::make_shared<CommonGamePresentationEndedModel>("1", "Reel1"));
    EXPECT_EQ(slot.state().NumberOfStoppedReels(), 1);
}

TEST_F(SlotCommonGameStateLogicTest, FreeGamesStartOncePerSeriesAndEndOnTheBaseGame) {
    ready();
    auto free = testing::baseConfig("2");
    free->GameType = types::SlotCommonGameType::FREE_SPIN;
    slot.configure(free);
    // The base game has to be played to its end first; the free game answer then refers to the
    // same round, "G1".
    playGame();
    auto answer = std::make_shared<::client::interfaces::game::model::PrimaryGameEndedResponseModel>();
    answer->gameId("G1");
    answer->AddNamedParameter("SlotGameOutcome",
                              std::make_shared<platform::Text>(testing::outcomeDocument("2", "1|1|1")));
    const auto from = slot.mark();
    slot.raise(CommonActionsCreator::ADDITIONAL_GAME_ACTION, answer);
    // The first free game's reels stop before the answer is raised again, so the second answer
    // continues the series: two next-game actions and two info texts, but one start action.
    reelsStopped("2");
    slot.raise(CommonActionsCreator::ADDITIONAL_GAME_ACTION, answer);
    EXPECT_EQ(slot.count(SlotCommonActionsCreator::START_FREE_GAMES_ACTION), 1u);
    EXPECT_EQ(slot.count(SlotCommonActionsCreator::NEXT_FREE_GAME_ACTION), 2u);
    EXPECT_EQ(slot.count("CommonMVCActions.ShowGameInfo FREE GAMES"), 2u);
    EXPECT_TRUE(free->ConfigureSpinningAction);
    EXPECT_EQ(slot.state().CurrentGameId(), "2");
    EXPECT_EQ(slot.raisedSince(from).front(), CommonActionsCreator::ADDITIONAL_GAME_ACTION);
    // Ending the series makes the base configuration current again, so later bets are made on game
    // "1".
    slot.raise(SlotCommonActionsCreator::END_FREE_GAMES_ACTION);
    EXPECT_EQ(slot.state().CurrentGameId(), "1");
}

TEST_F(SlotCommonGameStateLogicTest, APickBonusAnswerStartsThePickBonus) {
    ready();
    playGame("G7");
    auto answer = std::make_shared<::client::interfaces::game::model::PrimaryGameEndedResponseModel>();
    answer->gameId("G7");
    // Here the additional game is recognised by its id rather than by an outcome document, and the
    // pick bonus model takes over the round id "G7".
    answer->additionalGameId("PickBonus");
    slot.raise(CommonActionsCreator::ADDITIONAL_GAME_ACTION, answer);
    auto picks = slot.models<games::common::mvc::models::CommonPickBonusModel>(
        CommonActionsCreator::PICK_BONUS_START_ACTION);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->GameId, "G7");
}

TEST_F(SlotCommonGameStateLogicTest, TheBaseConfigurationFixesTheBetAndVariationsShareItsParts) {
    const auto from = slot.mark();
    slot.configure(config);
    EXPECT_EQ(slot.raisedSince(from),
              (Ids{SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, "SlotCommon.SetBetLinesAction 1",
                   "SlotCommon.SetBetPerLineAction 0.5", "SlotCommon.SetTotalBetAction 0.5"}));
    EXPECT_EQ(config->BetType, "BET_PER_PAYLINE");
    EXPECT_EQ(slot.state().CurrentGameId(), "1");
    EXPECT_EQ(slot.state().BaseSlotConfigModel(), config);

    auto combo = std::make_shared<models::SlotCommonWinComboModel>();
    combo->winComboId = "W1";
    // The numbers are positions in the symbol list counted from 0, so 1 and 2 give B and C.
    // Neither 65535 nor the 3 behind it adds a symbol, which leaves a trigger of two.
    combo->winComboTriggerString = "1|2|65535|3";
    auto free = std::make_shared<models::SlotCommonConfigModel>();
    free->GameId = "2";
    free->GameType = types::SlotCommonGameType::FREE_SPIN;
    // With these flags the free game brings no reels, paylines or symbols of its own and takes
    // them from the base game. The base game therefore has to be configured first. Adding a
    // variation does not change the current game id.
    free->SameAsBaseGame = free->PaylinesSameAsBase = free->SymbolsSameAsBase = true;
    free->addWinComboToListOfWinCombos(combo);
    slot.configure(free);
    EXPECT_EQ(free->NumberOfReels, 3);
    EXPECT_EQ(free->ListOfPaylines, config->ListOfPaylines);
    EXPECT_EQ(free->ListOfSymbols, config->ListOfSymbols);
    ASSERT_EQ(combo->winComboTrigger.size(), 2u);
    EXPECT_EQ(combo->winComboTrigger[0]->Name, "B");
    EXPECT_EQ(combo->winComboTrigger[1]->Name, "C");
    EXPECT_EQ(slot.state().CurrentGameId(), "1");
}

TEST_F(SlotCommonGameStateLogicTest, AnAnswerDuringARestoreStartsAndStopsTheReels) {
    ready();
    // No bet is made in this test: during a restore the answer itself has to start the reels
    // before it can stop them, whereas in normal play they are already turning.
    slot.raise(CommonActionsCreator::RESTORE_STARTED_ACTION, std::make_shared<platform::Number>(1));
    auto answer = std::make_shared<::client::interfaces::game::model::PrimaryWagerResponseModel>();
    answer->gameId("G1");
    answer->AddNamedParameter("SlotGameOutcome",
                              std::make_shared<platform::Text>(testing::outcomeDocument("1", "0|0|0")));
    const auto from = slot.mark();
    slot.raise(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, answer);
    const auto raised = slot.raisedSince(from);
    // An id that was not raised gets the position behind the last entry. A missing left side
    // therefore fails its comparison, and a missing start action, which could pass on the right,
    // fails the third check where it stands on the left.
    auto first = [&](const std::string& id) {
        return std::find(raised.begin(), raised.end(), id) - raised.begin();
    };
    EXPECT_LT(first(CommonActionsCreator::DISABLE_INTERFACE_ACTION),
              first(SlotCommonActionsCreator::START_SPINNING_ACTION));
    EXPECT_LT(first(SlotCommonActionsCreator::DISABLE_AUTOPLAY),
              first(SlotCommonActionsCreator::START_SPINNING_ACTION));
    EXPECT_LT(first(SlotCommonActionsCreator::START_SPINNING_ACTION),
              first(SlotCommonActionsCreator::STOP_SPINNING));
    EXPECT_EQ(stops().size(), 3u);
    EXPECT_EQ(slot.state().GameState(), CommonGameStateModel::PRIMARY_GAME_STARTED);
}

TEST_F(SlotCommonGameStateLogicTest, GambleActionsMoveTheGameState) {
    auto gamble = std::make_shared<::client::interfaces::game::model::SecondaryWagerResponseModel>();
    gamble->winAmount(4);
    // The cases run in order on one slot and build on each other: a gamble answer is accepted only
    // after the choice has been offered, so the first two rows cannot change places.
    const std::vector<std::tuple<std::string, platform::ObjectPtr, std::string>> cases{
        {CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION,
         std::make_shared<::client::interfaces::game::model::SecondaryGameChoiceModel>(),
         CommonGameStateModel::SECONDARY_GAME_CHOICE},
        {CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION, gamble,
         CommonGameStateModel::SECONDARY_GAME_STARTED},
        {CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, std::make_shared<platform::Text>("G1"),
         CommonGameStateModel::GAME_ENDED},
    };
    for (const auto& [actionId, model, state] : cases) {
        slot.raise(actionId, model);
        EXPECT_EQ(slot.state().GameState(), state) << actionId;
    }
    EXPECT_EQ(slot.count("CommonMVCActions.SetMeter WinMeter=4"), 1u);
}

// Answers that come when the round does not wait for them, or for another game, change nothing.
TEST_F(SlotCommonGameStateLogicTest, StrayWagerAndGambleAnswersAreLoggedAndIgnored) {
    ready();
    const ::client::testing::LogCapture log(LOGGER);
    auto strayGamble = std::make_shared<::client::interfaces::game::model::SecondaryWagerResponseModel>();
    strayGamble->winAmount(4);
    // The first stray: a gamble answer while the round is idle. The state must stay idle and the
    // win of 4 must not reach the meter.
    slot.raise(CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION, strayGamble);
    EXPECT_EQ(slot.state().GameState(), CommonGameStateModel::GAME_IDLE);

    spin();
    slot.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "0|0|0")), 90);
    const auto stopsBefore = stops().size();
    // The second stray: the wager was already answered with a credit of 90. Taking this one as
    // well would stop the reels twice and set the money to 80.
    slot.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "1|1|1")), 80);
    EXPECT_EQ(stops().size(), stopsBefore) << "the reels stopped once";
    EXPECT_DOUBLE_EQ(slot.state().CurrentMoney(), 90);

    slot.raise(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION,
               std::make_shared<::client::interfaces::game::model::SecondaryGameChoiceModel>());
    // The third stray comes at the right moment, while the choice is open, but names round "G9",
    // so the state remains at the choice.
    strayGamble->gameId("G9");
    slot.raise(CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION, strayGamble);
    EXPECT_EQ(slot.state().GameState(), CommonGameStateModel::SECONDARY_GAME_CHOICE);
    EXPECT_EQ(slot.count("CommonMVCActions.SetMeter WinMeter=4"), 0u);
    const auto warnings = log.atLevel("WARNING");
    // Counting by the start of the line keeps other warnings, such as one about the repeated wager
    // answer, out of the total. The two expected lines are the idle gamble and the one for "G9".
    EXPECT_EQ(
        std::count_if(warnings.begin(), warnings.end(),
                      [](const std::string& line) { return line.rfind("WARNING Ignored gamble", 0) == 0; }),
        2);
}

// The layer's hooks that no game of this app reaches through the registries.
class HookProbe : public SlotCommonGameStateLogic {
public:
    using SlotCommonGameStateLogic::linesTimerElapsed;
    using SlotCommonGameStateLogic::SlotCommonGameStateLogic;
    // Replaces the hiding itself with a counter, so the test sees that the timer handler goes
    // through this virtual hook.
    void invokeHidePaylines() override { ++paylinesHidden; }
    int paylinesHidden = 0;
};

TEST_F(SlotCommonGameStateLogicTest, TheReelSetIsReadByNameAndThePaylineTimerHidesThePaylines) {
    ready();
    // The property read by its text name must be the same object as the typed ReelSet field, not a
    // copy of it.
    const auto reelSet = slot.state().readProperty("ReelSetConfiguration");
    ASSERT_NE(reelSet, nullptr);
    EXPECT_EQ(reelSet, slot.state().SlotConfigModel()->ReelSet);

    // The probe stands apart from the slot above and gets a null argument, which is enough because
    // the timer handler is called directly and ends in the overridden hook.
    HookProbe probe(nullptr);
    probe.linesTimerElapsed();
    EXPECT_EQ(probe.paylinesHidden, 1);
}

} // namespace
} // namespace games::slot::common::logic::imp
