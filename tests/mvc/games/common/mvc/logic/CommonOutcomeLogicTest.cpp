/*
 * Drives the outcome logic through a simulated round, from the end of a presentation to the
 * server's answer and the actions that follow from it. A test stores a wager and a game state,
 * raises an action, looks at the request that was sent, and then feeds in an XML answer carrying
 * that request's command id. The results are read from the list of raised actions, which also
 * holds the actions the test itself raised, so most checks look at the part added after a
 * remembered size. The game state chooses the path: a started primary game ends with
 * PrimaryGameEnded, a started gamble with SecondaryGameEnded.
 */
#include "mvc/games/common/mvc/logic/CommonOutcomeLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonRoundSupport.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using models::CommonGameStateModel;
using Ids = std::vector<std::string>;
namespace betting = client::interfaces::betting::model;
namespace gameModel = client::interfaces::game::model;

constexpr const char* LOGGER = "net.lumora.online.games.common.mvc.logic.CommonOutcomeLogic";

class CommonOutcomeLogicTest : public ::testing::Test {
protected:
    // The round's accepted wager, as the slot layer stores it, with a bet result per entry.
    std::shared_ptr<gameModel::PrimaryWagerResponseModel>
    startRound(const std::vector<std::string>& results) {
        // The returned pointer is the same object that goes into the round's state, so a test can
        // check later that this very wager is passed on. An empty result list gives a wager
        // without bets, which counts as a round without a win.
        auto wager = std::make_shared<gameModel::PrimaryWagerResponseModel>();
        wager->gameId("G1");
        for (const auto& result : results) {
            auto bet = std::make_shared<betting::BetModel>();
            bet->betResult(result);
            wager->addBetResult(bet);
        }
        round.state().PrimaryWagerResponse(wager);
        // A test that wants another state has to set it after this call, because it would be
        // overwritten here.
        round.state().GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
        return wager;
    }
    // The additional info is free text for a primary game. For a gamble it carries the secondary
    // game id, which is why the gamble tests pass "S1" or "S2".
    void presentationEnded(const std::string& additionalInfo = "Reel4") {
        round.raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
                    std::make_shared<models::CommonGamePresentationEndedModel>("G1", additionalInfo));
    }
    void answerGameEnd(const std::string& attributes, const std::string& children = "") {
        // The answer is tied to its request by the command id of the latest message sent. A
        // request must therefore have gone out before this is called, and a later request would
        // take the answer over.
        round.receive("<PrimaryGameEndedResponse CommandId=\"" + round.lastCommandId() +
                      "\" CommandType=\"Response\" GameId=\"G1\" " + attributes + ">" + children +
                      "</PrimaryGameEndedResponse>");
    }
    std::size_t sentCount() const { return round.transport->sent.size(); }

    testing::CommonRound round;
};

TEST_F(CommonOutcomeLogicTest, APresentationWithoutAWinEndsThePrimaryGame) {
    startRound({"LOST", "LOST"});
    presentationEnded();
    EXPECT_NE(round.lastSent().find("<PrimaryGameEnded GameId=\"G1\""), std::string::npos)
        << round.lastSent();
    // The single entry is the action the test raised itself, so this shows that two lost bets lead
    // to no win presentation.
    EXPECT_TRUE(round.raised->ids.size() == 1 &&
                round.raised->ids[0] == CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION);
}

TEST_F(CommonOutcomeLogicTest, OneWinAmongSeveralStartsTheWinPresentationOnce) {
    auto wager = startRound({"LOST", "WON", "WON"});
    presentationEnded();
    // With a win the end of the game is held back: nothing is sent until the win presentation has
    // ended too.
    EXPECT_EQ(sentCount(), 0u);
    ASSERT_EQ(round.raised->ids, (Ids{CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
                                      CommonActionsCreator::WIN_PRESENTATION_ACTION}));
    // Ids and models run in parallel, so index 1 is the model of the win presentation action. It
    // has to be the stored wager itself, since shared pointers compare by address.
    EXPECT_EQ(round.raised->models[1], wager);

    // This is the second way to the game end request. Here the model is just the game id as text,
    // not a presentation model.
    round.raise(CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION, std::make_shared<platform::Text>("G1"));
    EXPECT_NE(round.lastSent().find("<PrimaryGameEnded GameId=\"G1\""), std::string::npos);
}

TEST_F(CommonOutcomeLogicTest, APresentationInAnotherStateIsLoggedAndDropped) {
    const ::client::testing::LogCapture log(LOGGER);
    startRound({});
    // Comes after startRound, which leaves the state at a started primary game. With that state
    // the presentation would be accepted and a request sent.
    round.state().GameState(CommonGameStateModel::GAME_IDLE);
    presentationEnded();
    EXPECT_EQ(sentCount(), 0u);
    EXPECT_TRUE(
        log.contains("SEVERE presentation ended in an unexpected game state: CommonGameStateModel.GameIdle"));
}

// A typed number is held to the same range as a text; a refused value leaves its meter alone and
// the round goes on.
TEST(CommonOutcomeLogicBonusingTest, BonusingOfTheWagerMovesTheMetersBeforeTheGameEnd) {
    auto number = [](double value) { return std::make_shared<platform::Number>(value); };
    auto text = [](const std::string& value) { return std::make_shared<platform::Text>(value); };
    // Each row gives the two bonus parameters, the meter actions they lead to and the warnings for
    // refused values. Freebet and BonusPercent are judged apart: in the second row 12.5 still
    // reaches its meter although "forty" is refused. NaN, negative infinity, 140 on a scale up to
    // 100, and a flag, which is neither number nor text, are all refused.
    const struct {
        platform::ObjectPtr freebet;
        platform::ObjectPtr bonusPercent;
        Ids meters;
        Ids warnings;
    } cases[] = {
        {text("12.5"),
         number(40),
         {"CommonMVCActions.SetMeter FreeCreditMeter=12.5", "CommonMVCActions.SetMeter BonusBarMeter=40"},
         {}},
        {text("12.5"),
         text("forty"),
         {"CommonMVCActions.SetMeter FreeCreditMeter=12.5"},
         {"WARNING BonusPercent is no number from 0 to 100: \"forty\""}},
        {number(std::nan("")),
         number(140),
         {},
         {"WARNING Freebet is no number from 0 to 9007199254740991: \"NaN\"",
          "WARNING BonusPercent is no number from 0 to 100: \"140\""}},
        {number(-HUGE_VAL),
         std::make_shared<platform::Flag>(true),
         {},
         {"WARNING Freebet is no number from 0 to 9007199254740991: \"-Infinity\"",
          "WARNING BonusPercent is no number from 0 to 100: \"true\""}},
    };
    for (const auto& c : cases) {
        // A new round for each row keeps the raised list free of earlier rows, so it can be
        // compared from its very first entry.
        testing::CommonRound round;
        auto wager = std::make_shared<gameModel::PrimaryWagerResponseModel>();
        wager->gameId("G1");
        wager->AddNamedParameter("Freebet", c.freebet);
        wager->AddNamedParameter("BonusPercent", c.bonusPercent);
        wager->AddNamedParameter("BonusWinMessage", text("Bonus!"));
        round.state().PrimaryWagerResponse(wager);
        round.state().GameState(CommonGameStateModel::PRIMARY_GAME_STARTED);
        // Created inside the loop so that the warnings of one row are not counted again in the
        // next.
        const ::client::testing::LogCapture log(LOGGER);
        round.raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
                    std::make_shared<models::CommonGamePresentationEndedModel>("G1", "Reel4"));
        // Builds the full order: the presentation's end, then the accepted meters, then the bonus
        // message. The message is expected in each row, even where both values were refused and no
        // meter moves.
        Ids expected{CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION};
        expected.insert(expected.end(), c.meters.begin(), c.meters.end());
        expected.push_back("CommonMVC.ShowBonusMessageAction Bonus!");
        EXPECT_EQ(round.raised->ids, expected);
        EXPECT_EQ(log.atLevel("WARNING"), c.warnings);
        // A refused bonus value must not hold the round up, so the game end request is expected
        // for each row.
        EXPECT_NE(round.lastSent().find("<PrimaryGameEnded GameId=\"G1\""), std::string::npos);
    }
}

TEST_F(CommonOutcomeLogicTest, AFinishedGameEndAnimatesCreditAndWinAndGoesIdle) {
    startRound({});
    presentationEnded();
    const auto from = round.raised->ids.size();
    // SecondaryGame is true here, yet no gamble is offered, because the game state in the answer
    // is idle. Credit runs to the final 101.5, and the win meter runs down to 0 although TotalWin
    // is 2.
    answerGameEnd("Finished=\"true\" GameState=\"GameCycleStates.GameIdleActive\" SecondaryGame=\"true\" "
                  "FinalCredits=\"101.5\" TotalWin=\"2\"");
    EXPECT_EQ(round.raisedSince(from),
              (Ids{"CommonMVCActions.AnimateMeter CreditMeter=101.5",
                   "CommonMVCActions.AnimateMeter WinMeter=0", CommonActionsCreator::GAME_IDLE_ACTION}));
    EXPECT_EQ(round.state().GameState(), CommonGameStateModel::GAME_IDLE);
}

TEST_F(CommonOutcomeLogicTest, TheGameEndAnswerDecidesTheNextStep) {
    // The first two rows differ in the offer: without SecondaryGame the same choice state raises
    // nothing, not even the credit meter. In the first row the meters are set and not animated,
    // and the win of 2 stays visible while the player chooses.
    const std::vector<std::tuple<std::string, std::string, Ids>> cases{
        {"Finished=\"true\" GameState=\"GameCycleStates.SecondaryGameChoice\" SecondaryGame=\"true\" "
         "FinalCredits=\"98\" TotalWin=\"2\"",
         "",
         {"CommonMVCActions.SetMeter CreditMeter=98", "CommonMVCActions.SetMeter WinMeter=2",
          CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION}},
        {"Finished=\"true\" GameState=\"GameCycleStates.SecondaryGameChoice\" FinalCredits=\"98\"", "", {}},
        // Without Finished an additional game follows; bonusing still applies, the meters stay.
        {"GameState=\"GameCycleStates.FreeGames\" FinalCredits=\"98\"",
         "<Parameter Type=\"String\" Value=\"3\" Name=\"Freebet\"/>",
         {"CommonMVCActions.SetMeter FreeCreditMeter=3", CommonActionsCreator::ADDITIONAL_GAME_ACTION}},
    };
    for (const auto& [attributes, children, expected] : cases) {
        // Sends a new game end request for each row, which gives answerGameEnd a new command id to
        // answer. The rows share one round, so the list keeps growing and the size is taken after
        // this raise.
        round.raise(CommonActionsCreator::PRIMARY_WAGER_ENDED_ACTION, std::make_shared<platform::Text>("G1"));
        const auto from = round.raised->ids.size();
        answerGameEnd(attributes, children);
        EXPECT_EQ(round.raisedSince(from), expected) << attributes;
    }
    // Index 3 belongs to the first row: 0 is the action raised by the test, 1 and 2 are the credit
    // and win meters, and 3 is the secondary game choice.
    auto choice = std::dynamic_pointer_cast<gameModel::SecondaryGameChoiceModel>(round.raised->models[3]);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->gameId(), "G1");
}

TEST_F(CommonOutcomeLogicTest, AGambleEndsIdleOrWithTheNextOffer) {
    round.state().GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
    presentationEnded("S1");
    // The request names both games: the primary game id comes from the presentation model, the
    // secondary one from its additional info.
    EXPECT_NE(round.lastSent().find("<SecondaryGameEnded GameId=\"G1\" SecondaryGameId=\"S1\""),
              std::string::npos)
        << round.lastSent();
    auto from = round.raised->ids.size();
    round.receive(
        "<SecondaryGameEndedResponse CommandId=\"" + round.lastCommandId() +
        "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S1\" "
        "GameState=\"GameCycleStates.SecondaryGameChoice\" FinalCredits=\"98\">"
        "<SecondaryGameInfo SecondaryGameId=\"S2\" Type=\"RedBlackGamble\"/></SecondaryGameEndedResponse>");
    // With a further gamble on offer the credit meter is set to 98 and the win meter is not
    // touched. The idle answer below animates both instead.
    EXPECT_EQ(round.raisedSince(from), (Ids{"CommonMVCActions.SetMeter CreditMeter=98",
                                            CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION}));

    // Puts the round back into a started gamble, because the end of a presentation is accepted in
    // the started states and logged and dropped when the game is idle.
    round.state().GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
    presentationEnded("S2");
    from = round.raised->ids.size();
    round.receive("<SecondaryGameEndedResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S2\" "
                  "GameState=\"GameCycleStates.GameIdleActive\" FinalCredits=\"102\"/>");
    EXPECT_EQ(
        round.raisedSince(from),
        (Ids{"CommonMVCActions.AnimateMeter CreditMeter=102", "CommonMVCActions.AnimateMeter WinMeter=0",
             CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION, CommonActionsCreator::GAME_IDLE_ACTION}));
    // Both gambles have been answered, so no listener may be left on the game service. One left
    // behind would handle the answer to a later gamble as well.
    EXPECT_FALSE(round.factory->game->hasEventListener("secondaryGameEndedResponse"));
}

// An answer that names no amount leaves that meter at the last figure the server gave; the gamble's
// end that offers the next gamble names none, as the protocol's table of one gamble has it.
TEST_F(CommonOutcomeLogicTest, AnAnswerThatNamesNoAmountLeavesItsMeterAsItStands) {
    const std::string offer = "<SecondaryGameInfo Type=\"RedBlackGamble\" MaxBetAmount=\"2\"/>";
    const std::string choice = "GameState=\"GameCycleStates.SecondaryGameChoice\"";
    const std::string idle = "GameState=\"GameCycleStates.GameIdleActive\"";
    // Covers both kinds of game end, each with an offer and at idle, and all without FinalCredits
    // or TotalWin. No row may raise a credit meter action. The win meter still goes to 0 at idle,
    // because that zero does not come from the answer.
    const struct {
        const char* name;
        bool gamble;
        std::string attributes;
        std::string children;
        Ids raised;
    } cases[] = {
        {"a game end with an offer",
         false,
         "Finished=\"true\" SecondaryGame=\"true\" " + choice,
         offer,
         {CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION}},
        {"a game end at idle",
         false,
         "Finished=\"true\" " + idle,
         "",
         {"CommonMVCActions.AnimateMeter WinMeter=0", CommonActionsCreator::GAME_IDLE_ACTION}},
        {"a gamble end with the next offer",
         true,
         choice,
         offer,
         {CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION}},
        {"a gamble end at idle",
         true,
         idle,
         "",
         {"CommonMVCActions.AnimateMeter WinMeter=0", CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION,
          CommonActionsCreator::GAME_IDLE_ACTION}},
    };
    for (const auto& c : cases) {
        const char* element = c.gamble ? "SecondaryGameEndedResponse" : "PrimaryGameEndedResponse";
        // A gamble needs its state set before its presentation can end, while the primary game's
        // end is requested directly by the wager ended action. Both branches leave a request
        // behind whose command id the answer below repeats.
        if (c.gamble) {
            round.state().GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
            presentationEnded("S1");
        } else {
            round.raise(CommonActionsCreator::PRIMARY_WAGER_ENDED_ACTION,
                        std::make_shared<platform::Text>("G1"));
        }
        const auto from = round.raised->ids.size();
        // The answer carries no game id at all, so the command id is what links it to its request.
        round.receive(std::string("<") + element + " CommandId=\"" + round.lastCommandId() +
                      "\" CommandType=\"Response\" " + c.attributes + ">" + c.children + "</" + element +
                      ">");
        EXPECT_EQ(round.raisedSince(from), c.raised) << c.name;
    }
}

// With two gamble ends outstanding, each answer is handled by the instance that asked for it,
// and once.
TEST_F(CommonOutcomeLogicTest, EachGambleAnswerIsHandledOnceByItsOwnRequest) {
    round.state().GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
    presentationEnded("S1");
    // Has to be read before the second presentation ends, since lastCommandId then gives the id of
    // the newer request.
    const auto first = round.lastCommandId();
    presentationEnded("S2");
    const auto second = round.lastCommandId();

    auto from = round.raised->ids.size();
    // The second request is answered first, so the order of arrival cannot be what pairs answer
    // and request. A listener that took any gamble answer would raise the credit meter twice here.
    round.receive("<SecondaryGameEndedResponse CommandId=\"" + second +
                  "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S2\" "
                  "GameState=\"GameCycleStates.SecondaryGameChoice\" FinalCredits=\"90\"/>");
    EXPECT_EQ(round.raisedSince(from), (Ids{"CommonMVCActions.SetMeter CreditMeter=90",
                                            CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION}));
    // The first request is still open, so its listener has to survive the other one's answer. It
    // goes once the answer with 80 has arrived.
    EXPECT_TRUE(round.factory->game->hasEventListener("secondaryGameEndedResponse"));

    from = round.raised->ids.size();
    round.receive("<SecondaryGameEndedResponse CommandId=\"" + first +
                  "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S1\" "
                  "GameState=\"GameCycleStates.SecondaryGameChoice\" FinalCredits=\"80\"/>");
    EXPECT_EQ(round.raisedSince(from), (Ids{"CommonMVCActions.SetMeter CreditMeter=80",
                                            CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION}));
    EXPECT_FALSE(round.factory->game->hasEventListener("secondaryGameEndedResponse"));
}

TEST_F(CommonOutcomeLogicTest, AGambleAnswerAfterTheGameHasGoneRaisesNothing) {
    const ::client::testing::LogCapture log(LOGGER);
    round.state().GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
    presentationEnded("S1");
    // Taken while the round is whole, because the answer is sent after the logics are gone and
    // still has to match the open request.
    const auto id = round.lastCommandId();
    // Destroy comes first because it needs the pointer that the next line clears. The listener on
    // the game service remains, so the late answer is still heard; the FINE line shows that it was
    // handled, and the listener is gone afterwards.
    round.logics->destroy();
    round.logics.reset();
    round.receive("<SecondaryGameEndedResponse CommandId=\"" + id +
                  "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S1\" "
                  "GameState=\"GameCycleStates.GameIdleActive\" FinalCredits=\"102\"/>");
    EXPECT_TRUE(log.contains("FINE secondary game ended after its game had gone"));
    EXPECT_FALSE(round.factory->game->hasEventListener("secondaryGameEndedResponse"));
}

TEST_F(CommonOutcomeLogicTest, AnswersWithoutTheirModelAreLoggedAndIgnored) {
    const ::client::testing::LogCapture log(LOGGER);
    // Goes straight to the logic factory and not through round.raise, which would put its own
    // action into the raised list. The list can therefore be expected to be empty. The event is
    // built without a model, and that must end in a warning.
    round.logics->invokeLogicAction(
        CommonActionsCreator::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED_ACTION,
        std::make_shared<client::interfaces::game::event::PrimaryGameEndedResponseReceivedEvent>(), nullptr);
    EXPECT_TRUE(round.raised->ids.empty());
    EXPECT_TRUE(log.contains("WARNING primary game ended answer without its model, ignored"));
}

} // namespace
} // namespace games::common::mvc::logic
