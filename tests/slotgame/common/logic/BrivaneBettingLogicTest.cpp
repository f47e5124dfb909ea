/*
 * Checks how a wager's answer is judged by its bet statuses, first by calling the status check
 * directly and then by sending answers through a simulated round and reading the actions they
 * raise. The fixture raises a wager, feeds back an answer and returns the first action that came
 * of it, so a test compares a list of statuses with a route. The last test drives a whole slot
 * round through a declined gamble and on to the next spin, which shows that the round is not left
 * waiting.
 */
#include "slotgame/common/logic/BrivaneBettingLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/betting/model/BetType.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"
#include "slotgame/common/logic/ReplyRoundSupport.h"

#include <gtest/gtest.h>

namespace common::logic {
namespace {

using actions::BrivaneActionCreator;
using games::common::mvc::actions::CommonActionsCreator;
using Ids = std::vector<std::string>;
namespace betting = client::interfaces::betting::model;
namespace gameModel = client::interfaces::game::model;

// The bet id B1 is the one that betInfos() reports on, so the statuses in an answer belong to the
// bet placed here.
std::shared_ptr<platform::List> oneBetWager() {
    auto bet = std::make_shared<betting::BetModel>();
    bet->betId("B1");
    bet->stake(0.5);
    bet->betType(betting::BetType::BET_PER_GAME);
    auto bets = std::make_shared<betting::MakeBetModel>();
    bets->addBet(bet);
    return std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{bets});
}

// No statuses give an empty string, so the answer then carries no BetInfo element at all. Several
// statuses repeat the element for the same bet, in the order given.
std::string betInfos(const std::vector<std::string>& statuses) {
    std::string infos;
    for (const auto& status : statuses) {
        infos += "<BetInfo BetId=\"B1\" Status=\"" + status + "\"/>";
    }
    return infos;
}

TEST(BrivaneBettingLogic, TheFirstStatusThatIsNotOkNamesTheAnswer) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "OK"},
        {{"OK", "OK"}, "OK"},
        {{"INSUFFICIENT_FUNDS", "ERROR"}, "INSUFFICIENT_FUNDS"},
        {{"OK", "NO_MORE_FREESPINS", "BET_NOT_ALLOWED"}, "NO_MORE_FREESPINS"},
    };
    for (const auto& [statuses, expected] : cases) {
        // A new model for each case, because addBetInfo adds to what the model already holds.
        gameModel::PrimaryWagerResponseModel answer;
        for (const auto& status : statuses) {
            auto info = std::make_shared<betting::BetStatusInfoModel>();
            info->betStatus(status);
            answer.addBetInfo(info);
        }
        // For OK, NO_MORE_FREESPINS, BET_NOT_ALLOWED the expected answer is the second entry: the
        // OK is passed over and the third no longer counts.
        EXPECT_EQ(BrivaneBettingLogic::CheckBetInfo(answer), expected) << statuses.size();
    }
}

class BrivaneBettingLogicTest : public ::testing::Test {
protected:
    // The first action that the answer raised; the state logic stand-in's meters follow it.
    std::string answerWager(const std::vector<std::string>& statuses) {
        round.raise(CommonActionsCreator::PRIMARY_WAGER_ACTION, oneBetWager());
        // Taken after the wager is raised, so that the wager's own action is not counted among
        // those the answer raised.
        const auto from = round.raised->ids.size();
        round.answer("PrimaryWagerResponse", "TotalStake=\"0.5\" FinalCredits=\"99.5\"", betInfos(statuses));
        const Ids raised = round.raisedSince(from);
        for (const auto& id : raised) {
            EXPECT_EQ(id.find(CommonActionsCreator::SHOW_POPUP_ACTION), std::string::npos) << id;
        }
        // An empty string stands for an answer that raised nothing; front() on an empty list would
        // be undefined.
        return raised.empty() ? std::string() : raised.front();
    }

    testing::ReplyRound round;
};

// The state logic shows the bet-failed dialog itself: no popup comes from here.
TEST_F(BrivaneBettingLogicTest, AWagerAnswerIsRoutedByItsBetStatuses) {
    EXPECT_EQ(answerWager({}), CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION);
    EXPECT_EQ(answerWager({"OK"}), CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION);
    // The coming call raises the wager first, at index size(), so the answer's first action sits
    // one further. With 6 actions recorded, the wager is index 6 and the answer index 7.
    const auto from = round.raised->ids.size() + 1;
    EXPECT_EQ(answerWager({"OK", "INSUFFICIENT_FUNDS"}),
              CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION);
    // Guards the index below, which would otherwise read past the end when the answer raised
    // nothing.
    ASSERT_LT(from, round.raised->models.size());
    auto rejected =
        std::dynamic_pointer_cast<gameModel::PrimaryWagerResponseModel>(round.raised->models[from]);
    ASSERT_TRUE(rejected);
    EXPECT_EQ(rejected->gameId(), "G1");
}

// Whatever state the collect's answer names, the round goes on from it and never waits for a
// message that never comes: the player is paid the server's credit and is back at idle, after
// the gamble's end where the server still holds a played step open.
TEST_F(BrivaneBettingLogicTest, ADeclinedGambleIsLetThroughInEveryState) {
    const struct {
        const char* state;
        // The request the answer leads to; none: the round ends at the answer.
        const char* next;
    } cases[] = {
        {"GameCycleStates.GameIdleActive", nullptr},
        {"GameCycleStates.SecondaryGameChoice", nullptr},
        {"GameCycleStates.SecondaryGameActive", "<SecondaryGameEnded"},
    };
    for (const auto& c : cases) {
        common::testing::BrivaneRound game;
        game.ready();
        game.spin();
        game.answerWager(
            common::testing::outcome("1", "2|3|4", common::testing::paylineWins({{"0", "w1", 1}})), 99.5);
        // The stub view collects the offer at once.
        game.answerGameEnd("Finished=\"true\" GameState=\"GameCycleStates.SecondaryGameChoice\" "
                           "SecondaryGame=\"true\" FinalCredits=\"99.5\"",
                           game.gambleOffer());
        // Must hold before going on, since the answer below takes its CommandId from the last
        // command sent.
        ASSERT_NE(game.lastSent().find("<SecondaryGameRejected"), std::string::npos) << c.state;
        game.round.receive("<SecondaryGameRejectedResponse CommandId=\"" + game.round.lastCommandId() +
                           "\" CommandType=\"Response\" GameId=\"G1\" GameState=\"" + c.state +
                           "\" FinalCredits=\"102\"/>");
        if (c.next) {
            EXPECT_NE(game.lastSent().find(c.next), std::string::npos) << c.state;
            // The end's answer repeats the credit of 102, so the checks below are the same for the
            // three states.
            game.answerGambleEnd("GameCycleStates.GameIdleActive", 102);
        }
        const auto accounted = game.slot.models<platform::Number>(BrivaneActionCreator::ACCOUNT_WIN_ACTION);
        // With a played step open two answers carry the credit, and still one accounting is
        // expected.
        ASSERT_EQ(accounted.size(), 1u) << c.state;
        EXPECT_DOUBLE_EQ(accounted[0]->value(), 102) << c.state;
        EXPECT_EQ(game.state().betFailed, Ids{}) << c.state;
        EXPECT_EQ(game.gui->popups, Ids{}) << c.state;
        EXPECT_EQ(game.state().GameState(), games::common::mvc::models::CommonGameStateModel::GAME_IDLE)
            << c.state;
        game.raise(BrivaneActionCreator::START);
        EXPECT_NE(game.lastSent().find("<PrimaryWager"), std::string::npos) << c.state;
    }
}

} // namespace
} // namespace common::logic
