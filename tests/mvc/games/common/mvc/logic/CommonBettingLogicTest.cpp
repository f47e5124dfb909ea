/*
 * Checks CommonBettingLogic from both ends by way of testing::CommonRound: a test raises an action
 * and looks at the command sent, then feeds in the server's answer as XML and looks at the actions
 * raised for it. An answer repeats the id of the command it belongs to, so the request goes first.
 * Whether an answer is taken depends on the game state held by the round, on the running game's id
 * and on whether a restore is going on. Expectations are texts: an action id, followed by its
 * model where one is noted.
 */
#include "mvc/games/common/mvc/logic/CommonBettingLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "mvc/games/common/mvc/logic/CommonRoundSupport.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using models::CommonGameStateModel;
using testing::oneBet;
using Ids = std::vector<std::string>;
namespace gameModel = client::interfaces::game::model;
namespace gameEvent = client::interfaces::game::event;

// The log captures listen on this name, so it has to match the logger that CommonBettingLogic
// writes to.
constexpr const char* LOGGER = "net.lumora.online.games.common.mvc.logic.CommonBettingLogic";

// The model of a primary wager is a list read by position: the bets come first, and a flag in
// third place marks a free spin. A shorter list is accepted and counts as no free spin.
std::shared_ptr<platform::List> wager(std::vector<platform::ObjectPtr> entries) {
    return std::make_shared<platform::List>(std::move(entries));
}

// Action models are platform objects, so a bare game id has to be wrapped.
std::shared_ptr<platform::Text> text(const std::string& value) {
    return std::make_shared<platform::Text>(value);
}

class CommonBettingLogicTest : public ::testing::Test {
protected:
    // Sends a wager and answers it with one BetInfo per status; gives the position of the first
    // action raised for the answer.
    std::size_t answerWager(const std::vector<std::string>& statuses, const std::string& extra = "") {
        // The bet has to go out first: the answer below needs the id of its command.
        round.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
        // Taken between request and answer, so that actions raised by the bet itself are left out
        // of what the tests compare.
        const auto from = round.raised->ids.size();
        std::string infos;
        for (const auto& status : statuses) {
            // All entries carry the same bet id; the tests vary just the statuses and their order.
            // An empty status list gives an answer with no BetInfo at all.
            infos += "<BetInfo BetId=\"B1\" Status=\"" + status + "\"/>";
        }
        // The stake of 0.5 named here is what the stake meter and CurrentStake are checked
        // against; extra is put into the opening tag as further attributes.
        round.receive("<PrimaryWagerResponse CommandId=\"" + round.lastCommandId() +
                      "\" CommandType=\"Response\" GameId=\"G1\" TotalStake=\"0.5\" FinalCredits=\"99.5\"" +
                      extra + ">" + infos + "</PrimaryWagerResponse>");
        return from;
    }

    // The test framework builds a new fixture object per test, so each test begins with an
    // untouched round.
    testing::CommonRound round;
};

TEST_F(CommonBettingLogicTest, TurnsEachRequestActionIntoItsCommand) {
    // No bet amount is set on purpose; the command then carries BetAmount="NaN".
    auto gamble = std::make_shared<gameModel::SecondaryWagerModel>();
    gamble->gameId("G1");
    gamble->secondaryGameId("S1");
    // Each case names an action, its model and a piece of the command expected for it. The two
    // wagers differ just in the third list entry, which turns Freespin from "false" to "true".
    const std::vector<std::tuple<std::string, platform::ObjectPtr, std::string>> cases{
        {CommonActionsCreator::PRIMARY_WAGER_ACTION, wager({oneBet(), nullptr}), "Freespin=\"false\""},
        {CommonActionsCreator::PRIMARY_WAGER_ACTION,
         wager({oneBet(), nullptr, std::make_shared<platform::Flag>(true)}), "Freespin=\"true\""},
        {CommonActionsCreator::PRIMARY_WAGER_ENDED_ACTION, text("G1"), "<PrimaryGameEnded GameId=\"G1\""},
        {CommonActionsCreator::SECONDARY_GAME_WAGER_ACTION, gamble,
         "GameId=\"G1\" BetAmount=\"NaN\" SecondaryGameId=\"S1\""},
        {CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, text("G1"),
         "<SecondaryGameRejected GameId=\"G1\""},
    };
    for (const auto& [actionId, model, sent] : cases) {
        round.raise(actionId, model);
        // Looks for a fragment, because the rest of the command, such as its id, does not matter
        // here.
        EXPECT_NE(round.lastSent().find(sent), std::string::npos) << actionId << "\n" << round.lastSent();
    }
    // Each action sends exactly one command; a second one sent along with it would pass the search
    // above but not this count.
    EXPECT_EQ(round.transport->sent.size(), cases.size());
}

TEST_F(CommonBettingLogicTest, AWagerWithoutBetsIsLoggedAndNotSent) {
    const ::client::testing::LogCapture log(LOGGER);
    // Two ways of having no bets: an empty list, and one whose first entry is a text instead of
    // bets. Both are dropped with the same warning.
    round.raise(CommonActionsCreator::PRIMARY_WAGER_ACTION, wager({}));
    round.raise(CommonActionsCreator::PRIMARY_WAGER_ACTION, wager({text("bets")}));
    EXPECT_TRUE(round.transport->sent.empty());
    EXPECT_EQ(log.count("WARNING primary wager without bets, nothing sent"), 2u);
}

TEST_F(CommonBettingLogicTest, AnAcceptedWagerStartsTheGameAndPutsItsStakeOnTheMeter) {
    // An answer without any BetInfo counts as accepted too, since nothing in it is refused.
    for (const auto& statuses : std::vector<std::vector<std::string>>{{"OK", "OK"}, {}}) {
        const auto from = answerWager(statuses);
        // The response action comes before the meter, so its listeners hear of the accepted wager
        // ahead of the new stake.
        EXPECT_EQ(round.raisedSince(from),
                  (std::vector<std::string>{CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION,
                                            "CommonMVCActions.SetMeter StakeMeter=0.5"}));
        EXPECT_EQ(round.state().GameState(), models::CommonGameStateModel::PRIMARY_GAME_STARTED);
        EXPECT_EQ(round.state().CurrentStake(), 0.5);
        EXPECT_EQ(round.state().PrimaryWagerResponse()->gameId(), "G1");
    }
    // Counted over both turns, which share the one round.
    EXPECT_EQ(round.state().rejected, 0);
}

// The stake meter keeps the last stake the server gave when an accepted wager's answer names none.
TEST_F(CommonBettingLogicTest, AnAcceptedWagerWithoutItsStakeLeavesTheStakeMeter) {
    // Puts 0.5 on the stake meter, the figure that has to survive the next answer.
    answerWager({"OK"});
    // Sent by hand because answerWager puts a TotalStake into every answer.
    round.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
    const auto from = round.raised->ids.size();
    round.receive("<PrimaryWagerResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\"><BetInfo BetId=\"B1\" Status=\"OK\"/></PrimaryWagerResponse>");
    // A missing stake must not be taken for a stake of zero or NaN, so no SetMeter follows the
    // response.
    EXPECT_EQ(round.raisedSince(from), Ids{CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION});
    EXPECT_EQ(round.state().CurrentStake(), 0.5);
    EXPECT_EQ(round.state().GameState(), CommonGameStateModel::PRIMARY_GAME_STARTED);
}

TEST_F(CommonBettingLogicTest, ARefusedWagerShowsTheFirstRefusalThenRejects) {
    // One status other than "OK" refuses the whole wager, and the first such status gives the
    // popup its text: of "OK", "INSUFFICIENT_FUNDS", "NOT_ON_TIME" it is the second.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"OK", "INSUFFICIENT_FUNDS", "NOT_ON_TIME"}, "INSUFFICIENT_FUNDS"},
        {{"RESPONSIBLE_GAMING_FAIL"}, "RESPONSIBLE_GAMING_FAIL"},
        // An empty status is not "OK" either.
        {{""}, ""},
    };
    int rejected = 0;
    for (const auto& [statuses, body] : cases) {
        const auto from = answerWager(statuses);
        // An assertion that stops the test, since the popup is fetched below by the position just
        // checked.
        ASSERT_EQ(
            round.raisedSince(from),
            (std::vector<std::string>{"CommonMVCActions.ShowPopup Bet result error notification / " + body,
                                      CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION}));
        // Models and ids are kept in step, so the position of the first action raised also finds
        // its model.
        auto popup = std::dynamic_pointer_cast<models::CommonPopupMessageModel>(round.raised->models[from]);
        EXPECT_EQ(popup->Type, 3);
        EXPECT_EQ(popup->OptionType, -1);
        EXPECT_EQ(popup->Priority, 0);
        EXPECT_EQ(popup->ShownDuration, 0);
        EXPECT_EQ(popup->Stage, round.raised->stage);
        EXPECT_EQ(popup->ScreenLock, nullptr);
        // The round is shared by the cases, so the count goes 1, 2, 3.
        EXPECT_EQ(round.state().rejected, ++rejected);
        // Back to idle, which also lets the next case place its bet on the same round.
        EXPECT_EQ(round.state().GameState(), models::CommonGameStateModel::GAME_IDLE);
    }
}

TEST_F(CommonBettingLogicTest, ASpendingLimitShowsItsOwnTexts) {
    // Made by hand and held by this test, since the look-up does not keep the service alive.
    auto texts = std::make_shared<testing::LocalizationDouble>(round.factory);
    texts->texts = {{"spendingLimitReachedTitle", "Limit reached"},
                    {"spendingLimitReached", "No more bets today."}};
    content::support::MvcLocalization::setLocalizationService2(texts);
    // The limit is the second status; the accepted bet before it does not hide it.
    const auto from = answerWager({"OK", "BET_NOT_ALLOWED"});
    // The service is static, so it is taken out again before the checks; otherwise it would stay
    // set for the tests that follow.
    content::support::MvcLocalization::setLocalizationService2(nullptr);
    EXPECT_EQ(round.raisedSince(from),
              (std::vector<std::string>{"CommonMVCActions.ShowPopup Limit reached / No more bets today.",
                                        CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION}));
}

TEST_F(CommonBettingLogicTest, ADeclinedGambleEndsTheRoundOnlyWhenTheServerIsIdle) {
    const ::client::testing::LogCapture log(LOGGER);
    // The answers below name G1, and a gamble's answer is taken only for the running game.
    auto running = std::make_shared<gameModel::PrimaryWagerResponseModel>();
    running->gameId("G1");
    round.state().PrimaryWagerResponse(running);
    round.raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, text("G1"));
    auto from = round.raised->ids.size();
    round.receive(
        "<SecondaryGameRejectedResponse CommandId=\"" + round.lastCommandId() +
        "\" CommandType=\"Response\" GameId=\"G1\" GameState=\"GameCycleStates.SecondaryGameChoice\" "
        "FinalCredits=\"102\"/>");
    // SecondaryGameChoice means the server still waits for a decision, so neither meters nor idle
    // may follow, although the answer was for the right game.
    EXPECT_TRUE(round.raisedSince(from).empty());
    EXPECT_TRUE(log.contains("WARNING secondary game rejected, but the round is not idle: state = "
                             "GameCycleStates.SecondaryGameChoice"));

    // A new request for the second answer: it supplies a fresh command id and has the round
    // waiting again.
    round.raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, text("G1"));
    from = round.raised->ids.size();
    round.receive("<SecondaryGameRejectedResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" GameState=\"GameCycleStates.GameIdleActive\" "
                  "FinalCredits=\"102\"/>");
    // The order is part of the contract: the gamble ends, the credit goes to the server's 102, the
    // win goes to 0, and idle comes last, when the meters have been told.
    EXPECT_EQ(round.raisedSince(from),
              (Ids{CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION,
                   "CommonMVCActions.AnimateMeter CreditMeter=102",
                   "CommonMVCActions.AnimateMeter WinMeter=0", CommonActionsCreator::GAME_IDLE_ACTION}));
    EXPECT_EQ(round.state().GameState(), CommonGameStateModel::GAME_IDLE);

    // An answer that names no credit leaves the credit meter at the server's last figure.
    round.raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, text("G1"));
    from = round.raised->ids.size();
    // Leaves out both GameId and FinalCredits. An answer naming no game is still taken, and the
    // one difference in what is raised is the missing credit animation.
    round.receive("<SecondaryGameRejectedResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameState=\"GameCycleStates.GameIdleActive\"/>");
    EXPECT_EQ(round.raisedSince(from),
              (Ids{CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION,
                   "CommonMVCActions.AnimateMeter WinMeter=0", CommonActionsCreator::GAME_IDLE_ACTION}));
}

TEST(CommonBettingLogicAnswersTest, AnAnswerWithoutItsModelIsRefusedInEscrowAndElseIgnored) {
    // The events are built without filling in a model. The same empty wager answer appears twice:
    // in escrow it is taken as a refusal with "ERROR" as its text, in idle it is dropped with a
    // warning. The two gamble answers raise nothing even in the state that waits for them.
    const struct {
        std::string actionId;
        platform::ObjectPtr event;
        const char* state;
        Ids raised;
        std::string logged;
    } cases[] = {
        // The rejection must reach the round all the same, so that its reels stop.
        {CommonActionsCreator::PRIMARY_WAGER_RESPONSE_RECEIVED_ACTION,
         std::make_shared<gameEvent::PrimaryWagerResponseReceivedEvent>(),
         CommonGameStateModel::PRIMARY_GAME_ESCROW,
         {"CommonMVCActions.ShowPopup Bet result error notification / ERROR",
          CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION},
         "SEVERE wager answer without its model, taken as refused"},
        {CommonActionsCreator::PRIMARY_WAGER_RESPONSE_RECEIVED_ACTION,
         std::make_shared<gameEvent::PrimaryWagerResponseReceivedEvent>(),
         CommonGameStateModel::GAME_IDLE,
         {},
         "WARNING Ignored refused wager answer for game null in state CommonGameStateModel.GameIdle"},
        {CommonActionsCreator::SECONDARY_WAGER_RESPONSE_RECEIVED_ACTION,
         std::make_shared<gameEvent::SecondaryWagerResponseReceivedEvent>(),
         CommonGameStateModel::SECONDARY_GAME_CHOICE,
         {},
         "WARNING gamble answer without its model, ignored"},
        {CommonActionsCreator::SECONDARY_GAME_REJECTED_RESPONSE_RECEIVED_ACTION,
         std::make_shared<gameEvent::SecondaryGameRejectedResponseEvent>(),
         CommonGameStateModel::GAME_ENDED,
         {},
         "WARNING secondary game rejected, but the round is not idle: state = null"},
    };
    for (const auto& c : cases) {
        testing::CommonRound round;
        const ::client::testing::LogCapture log(LOGGER);
        // Set directly, as no request is sent here that would bring the round into this state.
        round.state().GameState(c.state);
        // Goes straight to the logic's action, past the transport and the XML, because the event
        // has to arrive without a model.
        round.logics->invokeLogicAction(c.actionId, c.event, nullptr);
        EXPECT_EQ(round.raised->ids, c.raised) << c.actionId << " in " << c.state;
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
    }
}

// The answer's GameId attribute; none for an answer that names no game.
std::string gameIdAttribute(const std::string& gameId) {
    // For an empty id the attribute is left out altogether, not written as GameId="".
    return gameId.empty() ? std::string() : " GameId=\"" + gameId + "\"";
}

// An answer of the server for a game, sent after its request went out.
struct Answer {
    // Also the wording the logic uses in its "Ignored ..." warning, so renaming an entry breaks
    // the log check.
    std::string name;
    // Sends the command being answered; without it there would be no command id to repeat.
    std::function<void(testing::CommonRound&)> request;
    std::function<std::string(const std::string& commandId, const std::string& gameId)> command;
    // What the answer raises when the round waits for it.
    Ids taken;
};

// One entry per kind of answer, used by the state test and the replay test alike. An accepted and
// a refused wager share the request and differ in the status alone.
std::vector<Answer> answers() {
    auto sendWager = [](testing::CommonRound& round) {
        round.raise(CommonActionsCreator::PRIMARY_WAGER_ACTION, wager({oneBet()}));
    };
    auto wagerAnswer = [](const std::string& status) {
        // The status is captured by value, since the returned function is called long after
        // wagerAnswer has ended.
        return [status](const std::string& commandId, const std::string& gameId) {
            return "<PrimaryWagerResponse CommandId=\"" + commandId + "\" CommandType=\"Response\"" +
                   gameIdAttribute(gameId) +
                   " TotalStake=\"0.5\" FinalCredits=\"99.5\"><BetInfo BetId=\"B1\" Status=\"" + status +
                   "\"/></PrimaryWagerResponse>";
        };
    };
    auto gamble = std::make_shared<gameModel::SecondaryWagerModel>();
    gamble->gameId("G1");
    gamble->secondaryGameId("S1");
    return {
        {"wager",
         sendWager,
         wagerAnswer("OK"),
         {CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, "CommonMVCActions.SetMeter StakeMeter=0.5"}},
        {"refused wager",
         sendWager,
         wagerAnswer("INSUFFICIENT_FUNDS"),
         {"CommonMVCActions.ShowPopup Bet result error notification / INSUFFICIENT_FUNDS",
          CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION}},
        {"gamble",
         [gamble](testing::CommonRound& round) {
             round.raise(CommonActionsCreator::SECONDARY_GAME_WAGER_ACTION, gamble);
         },
         [](const std::string& commandId, const std::string& gameId) {
             // Carries a win of 4, yet the expected list has no meter action: the betting logic
             // passes on the response alone.
             return "<SecondaryWagerResponse CommandId=\"" + commandId + "\" CommandType=\"Response\"" +
                    gameIdAttribute(gameId) + " SecondaryGameId=\"S1\" WinAmount=\"4\"/>";
         },
         {CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION}},
        {"gamble refusal",
         [](testing::CommonRound& round) {
             round.raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, text("G1"));
         },
         [](const std::string& commandId, const std::string& gameId) {
             return "<SecondaryGameRejectedResponse CommandId=\"" + commandId +
                    "\" CommandType=\"Response\"" + gameIdAttribute(gameId) +
                    " GameState=\"GameCycleStates.GameIdleActive\" FinalCredits=\"102\"/>";
         },
         {CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION, "CommonMVCActions.AnimateMeter CreditMeter=102",
          "CommonMVCActions.AnimateMeter WinMeter=0", CommonActionsCreator::GAME_IDLE_ACTION}},
    };
}

std::size_t countStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    // Searching backwards from position 0 can match at the very start only, which makes rfind a
    // test for the prefix.
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; }));
}

// The running game is G1. A wager answer starts a game of its own, so any game id will do; a
// gamble's answers must be for the running game or name none, as the protocol's answers of a
// gamble do. Every other answer is ignored with a WARNING: no popup, no meter, no idle, and the
// round stays where it is.
TEST(CommonBettingLogicAnswersTest, EachAnswerIsTakenOnlyInTheStateThatWaitsForItAndForTheRunningGame) {
    // The complete list of what is taken: 10 of the 72 combinations of 4 answers, 6 states and 3
    // game ids. A combination not listed is expected to be ignored, so a new rule for taking an
    // answer needs its line here.
    const std::vector<std::tuple<std::string, std::string, std::string>> taken{
        {"wager", CommonGameStateModel::PRIMARY_GAME_ESCROW, "G1"},
        {"wager", CommonGameStateModel::PRIMARY_GAME_ESCROW, "G2"},
        {"wager", CommonGameStateModel::PRIMARY_GAME_ESCROW, ""},
        {"refused wager", CommonGameStateModel::PRIMARY_GAME_ESCROW, "G1"},
        {"refused wager", CommonGameStateModel::PRIMARY_GAME_ESCROW, "G2"},
        {"refused wager", CommonGameStateModel::PRIMARY_GAME_ESCROW, ""},
        {"gamble", CommonGameStateModel::SECONDARY_GAME_CHOICE, "G1"},
        {"gamble", CommonGameStateModel::SECONDARY_GAME_CHOICE, ""},
        {"gamble refusal", CommonGameStateModel::GAME_ENDED, "G1"},
        {"gamble refusal", CommonGameStateModel::GAME_ENDED, ""},
    };
    const std::vector<std::string> states{CommonGameStateModel::GAME_IDLE,
                                          CommonGameStateModel::PRIMARY_GAME_ESCROW,
                                          CommonGameStateModel::PRIMARY_GAME_STARTED,
                                          CommonGameStateModel::SECONDARY_GAME_CHOICE,
                                          CommonGameStateModel::SECONDARY_GAME_STARTED,
                                          CommonGameStateModel::GAME_ENDED};
    for (const auto& answer : answers()) {
        for (const auto& state : states) {
            for (const std::string gameId : {"G1", "G2", ""}) {
                // A new round each time, because a taken answer changes the state and the running
                // game.
                testing::CommonRound round;
                const ::client::testing::LogCapture log(LOGGER);
                auto running = std::make_shared<gameModel::PrimaryWagerResponseModel>();
                running->gameId("G1");
                round.state().PrimaryWagerResponse(running);
                // The request comes before the state is set: raising it can move the round to
                // another state, which would overwrite the one under test.
                answer.request(round);
                round.state().GameState(state);
                // Read after the request, so that only what the answer raises is compared.
                const auto from = round.raised->ids.size();
                round.receive(answer.command(round.lastCommandId(), gameId));

                const bool isTaken = std::find(taken.begin(), taken.end(),
                                               std::tuple(answer.name, state, gameId)) != taken.end();
                const std::string at = answer.name + " answer for game " + gameId + " in " + state;
                EXPECT_EQ(round.raisedSince(from), isTaken ? answer.taken : Ids{}) << at;
                // The text is cut before " in ", so only answer and game are compared. For an
                // empty game id that leaves "wager answer for game ", a prefix that also fits a
                // logged "game null".
                EXPECT_EQ(countStartingWith(log.lines(), "WARNING Ignored " + at.substr(0, at.find(" in "))),
                          isTaken ? 0u : 1u)
                    << at;
                // No other warning may come along, and a taken answer logs none.
                EXPECT_EQ(log.atLevel("WARNING").size(), isTaken ? 0u : 1u) << at;
                if (!isTaken) {
                    // Checked for ignored answers only, as a taken one may move the round on.
                    EXPECT_EQ(round.state().GameState(), state) << at;
                }
            }
        }
    }
}

// A restore replays the round's answers whatever the state the round is in; an accepted wager
// starts the replayed game, a refused one is no part of an unfinished round.
TEST(CommonBettingLogicAnswersTest, AReplayedWagerIsTakenInAnyState) {
    for (const auto& answer : answers()) {
        // The gamble answers are left out; this rule is about wagers.
        if (answer.name != "wager" && answer.name != "refused wager") {
            continue;
        }
        testing::CommonRound round;
        // Puts the round into a restore before the wager goes out, so the answer arrives as a
        // replayed one.
        round.raise(CommonActionsCreator::RESTORE_STARTED_ACTION, std::make_shared<platform::Number>(0));
        answer.request(round);
        const auto from = round.raised->ids.size();
        round.receive(answer.command(round.lastCommandId(), "G1"));
        // The accepted wager raises the same actions as in normal play. The refused one raises
        // nothing, not even the popup and rejection it would cause in escrow outside a restore.
        EXPECT_EQ(round.raisedSince(from), answer.name == "wager" ? answer.taken : Ids{}) << answer.name;
    }
}

} // namespace
} // namespace games::common::mvc::logic
