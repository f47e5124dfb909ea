#include "mvc/games/common/mvc/logic/CommonGameCreditsLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using testing::ActionLog;
using testing::ContentFixture;
using testing::NotingLogic;

// A meter action of the type, as the log notes it.
std::string setMeter(const std::string& rest) {
    return CommonActionsCreator::SET_METER_ACTION + " CommonMeterModel." + rest;
}

TEST(CommonGameCreditsLogicTest, AnAnswerSetsTheMetersInOrder) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> named;
        ActionLog expected;
    };
    const ActionLog tail = {setMeter("CreditMeter 250 EUR"), setMeter("StakeMeter 0 EUR"),
                            setMeter("WinMeter 0 EUR"), setMeter("CreditMeter 250 EUR"),
                            CommonActionsCreator::SET_CURRENCY_ID_ACTION + " EUR"};
    ActionLog withBonusing = {setMeter("FreeCreditMeter 5 EUR"), setMeter("BonusBarMeter 40 null")};
    withBonusing.insert(withBonusing.end(), tail.begin(), tail.end());
    ActionLog withText = {setMeter("BonusBarMeter nan null")};
    withText.insert(withText.end(), tail.begin(), tail.end());
    const std::vector<Case> cases = {
        {{}, tail},
        {{{"Freebet", "5"}, {"BonusPercent", "40"}}, withBonusing},
        // A bonusing value that is no number goes on as one.
        {{{"BonusPercent", "lots"}}, withText},
    };
    for (const auto& [named, expected] : cases) {
        ContentFixture game;
        game.note({CommonActionsCreator::SET_METER_ACTION, CommonActionsCreator::SET_CURRENCY_ID_ACTION});
        game.services->money->answerCredits(250, "EUR", named);
        EXPECT_EQ(NotingLogic::log, expected);
        // The host hears the credit twice.
        EXPECT_EQ(std::count(game.moneyInfo.begin(), game.moneyInfo.end(), "250 -1 -1 -1 -1 EUR"), 2);
    }
}

TEST(CommonGameCreditsLogicTest, TheCreditsActionAsksTheMoneyService) {
    ContentFixture game;
    game.factories.actionsFactory->invokeAction(CommonActionsCreator::GET_GAME_CREDITS_ACTION, nullptr);
    EXPECT_EQ(game.services->money->creditsRequests, 1);
}

TEST(CommonGameCreditsLogicTest, AnAnswerDuringARoundLeavesTheMetersAndTheCreditsAreFetchedAtIdle) {
    ContentFixture game({.withGameState = true});
    game.note({CommonActionsCreator::SET_METER_ACTION});
    testing::StateHolderLogic::state = models::CommonGameStateModel::PRIMARY_GAME_STARTED;
    game.services->money->answerCredits(250, "EUR");
    EXPECT_TRUE(NotingLogic::log.empty());
    EXPECT_TRUE(game.moneyInfo.empty());
    testing::StateHolderLogic::state = models::CommonGameStateModel::GAME_IDLE;
    game.factories.actionsFactory->invokeAction(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
    EXPECT_EQ(game.services->money->creditsRequests, 1);
    game.services->money->answerCredits(260, "EUR");
    EXPECT_EQ(NotingLogic::log.front(), setMeter("CreditMeter 260 EUR"));
    // Only the round that missed an answer asks again.
    game.factories.actionsFactory->invokeAction(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
    EXPECT_EQ(game.services->money->creditsRequests, 1);
}

} // namespace
} // namespace games::common::mvc::logic
