#include "mvc/games/common/mvc/logic/CommonBettingLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "mvc/games/common/mvc/logic/CommonRoundSupport.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/betting/model/BetType.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
namespace betting = client::interfaces::betting::model;
namespace gameModel = client::interfaces::game::model;

constexpr const char* LOGGER = "net.lumora.online.games.common.mvc.logic.CommonBettingLogic";

std::shared_ptr<betting::MakeBetModel> oneBet() {
    auto bet = std::make_shared<betting::BetModel>();
    bet->betId("B1");
    bet->stake(0.5);
    bet->betType(betting::BetType::BET_PER_GAME);
    bet->position("ALL");
    auto bets = std::make_shared<betting::MakeBetModel>();
    bets->addBet(bet);
    bets->currencyBet("EUR");
    return bets;
}

std::shared_ptr<platform::List> wager(std::vector<platform::ObjectPtr> entries) {
    return std::make_shared<platform::List>(std::move(entries));
}

std::shared_ptr<platform::Text> text(const std::string& value) {
    return std::make_shared<platform::Text>(value);
}

class CommonBettingLogicTest : public ::testing::Test {
protected:
    // Sends a wager and answers it with one BetInfo per status; gives the position of the first
    // action raised for the answer.
    std::size_t answerWager(const std::vector<std::string>& statuses, const std::string& extra = "") {
        round.raise(CommonActionsCreator::PRIMARY_WAGER_ACTION, wager({oneBet()}));
        const auto from = round.raised->ids.size();
        std::string infos;
        for (const auto& status : statuses) {
            infos += "<BetInfo BetId=\"B1\" Status=\"" + status + "\"/>";
        }
        round.receive("<PrimaryWagerResponse CommandId=\"" + round.lastCommandId() +
                      "\" CommandType=\"Response\" GameId=\"G1\" TotalStake=\"0.5\" FinalCredits=\"99.5\"" +
                      extra + ">" + infos + "</PrimaryWagerResponse>");
        return from;
    }

    testing::CommonRound round;
};

TEST_F(CommonBettingLogicTest, TurnsEachRequestActionIntoItsCommand) {
    auto gamble = std::make_shared<gameModel::SecondaryWagerModel>();
    gamble->gameId("G1");
    gamble->secondaryGameId("S1");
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
        EXPECT_NE(round.lastSent().find(sent), std::string::npos) << actionId << "\n" << round.lastSent();
    }
    EXPECT_EQ(round.transport->sent.size(), cases.size());
}

TEST_F(CommonBettingLogicTest, AWagerWithoutBetsIsLoggedAndNotSent) {
    const ::client::testing::LogCapture log(LOGGER);
    round.raise(CommonActionsCreator::PRIMARY_WAGER_ACTION, wager({}));
    round.raise(CommonActionsCreator::PRIMARY_WAGER_ACTION, wager({text("bets")}));
    EXPECT_TRUE(round.transport->sent.empty());
    EXPECT_EQ(log.count("WARNING primary wager without bets, nothing sent"), 2u);
}

TEST_F(CommonBettingLogicTest, AnAcceptedWagerStartsTheGameAndPutsItsStakeOnTheMeter) {
    for (const auto& statuses : std::vector<std::vector<std::string>>{{"OK", "OK"}, {}}) {
        const auto from = answerWager(statuses);
        EXPECT_EQ(round.raisedSince(from),
                  (std::vector<std::string>{CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION,
                                            "CommonMVCActions.SetMeter StakeMeter=0.5"}));
        EXPECT_EQ(round.state().GameState(), models::CommonGameStateModel::PRIMARY_GAME_STARTED);
        EXPECT_EQ(round.state().CurrentStake(), 0.5);
        EXPECT_EQ(round.state().PrimaryWagerResponse()->gameId(), "G1");
    }
    EXPECT_EQ(round.state().rejected, 0);
}

TEST_F(CommonBettingLogicTest, ARefusedWagerShowsTheFirstRefusalThenRejects) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"OK", "INSUFFICIENT_FUNDS", "NOT_ON_TIME"}, "INSUFFICIENT_FUNDS"},
        {{"RESPONSIBLE_GAMING_FAIL"}, "RESPONSIBLE_GAMING_FAIL"},
        // An empty status is not "OK" either.
        {{""}, ""},
    };
    int rejected = 0;
    for (const auto& [statuses, body] : cases) {
        const auto from = answerWager(statuses);
        ASSERT_EQ(
            round.raisedSince(from),
            (std::vector<std::string>{"CommonMVCActions.ShowPopup Bet result error notification / " + body,
                                      CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION}));
        auto popup = std::dynamic_pointer_cast<models::CommonPopupMessageModel>(round.raised->models[from]);
        EXPECT_EQ(popup->Type, 3);
        EXPECT_EQ(popup->OptionType, -1);
        EXPECT_EQ(popup->Priority, 0);
        EXPECT_EQ(popup->ShownDuration, 0);
        EXPECT_EQ(popup->Stage, round.raised->stage);
        EXPECT_EQ(popup->ScreenLock, nullptr);
        EXPECT_EQ(round.state().rejected, ++rejected);
        EXPECT_EQ(round.state().GameState(), models::CommonGameStateModel::GAME_IDLE);
    }
}

TEST_F(CommonBettingLogicTest, ASpendingLimitShowsItsOwnTexts) {
    auto texts = std::make_shared<testing::LocalizationDouble>(round.factory);
    texts->texts = {{"spendingLimitReachedTitle", "Limit reached"},
                    {"spendingLimitReached", "No more bets today."}};
    content::support::MvcLocalization::setLocalizationService2(texts);
    const auto from = answerWager({"OK", "BET_NOT_ALLOWED"});
    content::support::MvcLocalization::setLocalizationService2(nullptr);
    EXPECT_EQ(round.raisedSince(from),
              (std::vector<std::string>{"CommonMVCActions.ShowPopup Limit reached / No more bets today.",
                                        CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION}));
}

TEST_F(CommonBettingLogicTest, AWagerAnswerWithoutItsModelCountsAsRefused) {
    const ::client::testing::LogCapture log(LOGGER);
    round.logics->invokeLogicAction(
        CommonActionsCreator::PRIMARY_WAGER_RESPONSE_RECEIVED_ACTION,
        std::make_shared<client::interfaces::game::event::PrimaryWagerResponseReceivedEvent>(), nullptr);
    EXPECT_EQ(round.raised->ids,
              (std::vector<std::string>{"CommonMVCActions.ShowPopup Bet result error notification / ERROR",
                                        CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION}));
    EXPECT_EQ(round.state().rejected, 1);
    EXPECT_TRUE(log.contains("SEVERE wager answer without its model, taken as refused"));
}

TEST_F(CommonBettingLogicTest, AGambleAnswerGoesOnToTheRound) {
    round.receive("<SecondaryWagerResponse CommandId=\"9\" CommandType=\"Request\" GameId=\"G1\" "
                  "SecondaryGameId=\"S1\" WinAmount=\"4\"/>");
    ASSERT_EQ(round.raised->ids,
              (std::vector<std::string>{CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION}));
    auto answer = std::dynamic_pointer_cast<gameModel::SecondaryWagerResponseModel>(round.raised->models[0]);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->winAmount(), 4);
}

TEST_F(CommonBettingLogicTest, ADeclinedGambleEndsTheRoundOnlyWhenTheServerIsIdle) {
    const ::client::testing::LogCapture log(LOGGER);
    round.raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, text("G1"));
    auto from = round.raised->ids.size();
    round.receive(
        "<SecondaryGameRejectedResponse CommandId=\"" + round.lastCommandId() +
        "\" CommandType=\"Response\" GameId=\"G1\" GameState=\"GameCycleStates.SecondaryGameChoice\" "
        "FinalCredits=\"102\"/>");
    EXPECT_TRUE(round.raisedSince(from).empty());
    EXPECT_TRUE(log.contains("WARNING secondary game rejected, but the round is not idle: state = "
                             "GameCycleStates.SecondaryGameChoice"));

    round.raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, text("G1"));
    from = round.raised->ids.size();
    from = round.raised->ids.size();
    round.receive("<SecondaryGameRejectedResponse CommandId=\"" + round.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" GameState=\"GameCycleStates.GameIdleActive\" "
                  "FinalCredits=\"102\"/>");
    EXPECT_EQ(round.raisedSince(from),
              (std::vector<std::string>{CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION,
                                        "CommonMVCActions.AnimateMeter CreditMeter=102",
                                        "CommonMVCActions.AnimateMeter WinMeter=0",
                                        CommonActionsCreator::GAME_IDLE_ACTION}));
}

} // namespace
} // namespace games::common::mvc::logic
