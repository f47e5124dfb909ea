#include "slotgame/common/logic/BrivaneBettingLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/betting/model/BetType.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/ReplyRoundSupport.h"

#include <gtest/gtest.h>

namespace common::logic {
namespace {

using actions::BrivaneActionCreator;
using games::common::mvc::actions::CommonActionsCreator;
using Ids = std::vector<std::string>;
namespace betting = client::interfaces::betting::model;
namespace gameModel = client::interfaces::game::model;

std::shared_ptr<platform::List> oneBetWager() {
    auto bet = std::make_shared<betting::BetModel>();
    bet->betId("B1");
    bet->stake(0.5);
    bet->betType(betting::BetType::BET_PER_GAME);
    auto bets = std::make_shared<betting::MakeBetModel>();
    bets->addBet(bet);
    return std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{bets});
}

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
        gameModel::PrimaryWagerResponseModel answer;
        for (const auto& status : statuses) {
            auto info = std::make_shared<betting::BetStatusInfoModel>();
            info->betStatus(status);
            answer.addBetInfo(info);
        }
        EXPECT_EQ(BrivaneBettingLogic::CheckBetInfo(answer), expected) << statuses.size();
    }
}

class BrivaneBettingLogicTest : public ::testing::Test {
protected:
    // The first action that the answer raised; the state logic stand-in's meters follow it.
    std::string answerWager(const std::vector<std::string>& statuses) {
        round.raise(CommonActionsCreator::PRIMARY_WAGER_ACTION, oneBetWager());
        const auto from = round.raised->ids.size();
        round.answer("PrimaryWagerResponse", "TotalStake=\"0.5\" FinalCredits=\"99.5\"", betInfos(statuses));
        const Ids raised = round.raisedSince(from);
        for (const auto& id : raised) {
            EXPECT_EQ(id.find(CommonActionsCreator::SHOW_POPUP_ACTION), std::string::npos) << id;
        }
        return raised.empty() ? std::string() : raised.front();
    }
    Ids declineGamble(const std::string& serverState) {
        round.raise(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION,
                    std::make_shared<platform::Text>("G1"));
        const auto from = round.raised->ids.size();
        round.answer("SecondaryGameRejectedResponse",
                     "GameState=\"" + serverState + "\" FinalCredits=\"102\"");
        return round.raisedSince(from);
    }

    testing::ReplyRound round;
};

// The state logic shows the bet-failed dialog itself: no popup comes from here.
TEST_F(BrivaneBettingLogicTest, AWagerAnswerIsRoutedByItsBetStatuses) {
    EXPECT_EQ(answerWager({}), CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION);
    EXPECT_EQ(answerWager({"OK"}), CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION);
    const auto from = round.raised->ids.size() + 1;
    EXPECT_EQ(answerWager({"OK", "INSUFFICIENT_FUNDS"}),
              CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION);
    ASSERT_LT(from, round.raised->models.size());
    auto rejected =
        std::dynamic_pointer_cast<gameModel::PrimaryWagerResponseModel>(round.raised->models[from]);
    ASSERT_TRUE(rejected);
    EXPECT_EQ(rejected->gameId(), "G1");
}

// Whatever state the answer names, it reaches the state logic, which goes on from it: an answer
// held back here would leave the round waiting for a message that never comes.
TEST_F(BrivaneBettingLogicTest, ADeclinedGambleIsLetThroughInEveryState) {
    for (const char* state : {"GameCycleStates.GameIdleActive", "GameCycleStates.SecondaryGameChoice",
                              "GameCycleStates.SecondaryGameActive"}) {
        // No meter and no idle here: the state logic accounts the money.
        EXPECT_EQ(declineGamble(state), (Ids{BrivaneActionCreator::SECONDARY_GAME_REJECTED_RESPONSE}))
            << state;
        EXPECT_TRUE(std::dynamic_pointer_cast<gameModel::SecondaryGameRejectedResponseModel>(
            round.raised->models.back()));
    }
}

} // namespace
} // namespace common::logic
