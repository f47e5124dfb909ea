/*
 * Checks that setting up a new game clears a joker flag left over from an earlier one, and that
 * the logic factory then hands out this library's own classes. The flag is read without an
 * instance and outlives the logic that raised it, so a helper first leaves it set and the test
 * then runs both creators on a new pair of factories.
 */
#include "games/halvanelib/HalvaneChainSupport.h"

#include "games/halvanelib/ActionCreator.h"
#include "games/halvanelib/GameStateLogic.h"
#include "games/halvanelib/LogicCreator.h"
#include "games/halvanelib/WinAnimationLogic.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

namespace halvanelib {
namespace {

// A game left in the middle of a joker round: the process's flag still holds.
void leaveAJokerRoundRunning() {
    quintellib::testing::WinChainRig rig{testing::catalogue()};
    WinAnimationLogic logic(rig.logics());
    // The inner braces make one step with default values, so the round is not empty.
    const auto data = rig.stepData(testing::outcome({.joker = std::vector<testing::JokerStepFacts>{{}}}));
    logic.handleAction(games::common::mvc::actions::CommonActionsCreator::WIN_PRESENTATION_ACTION,
                       std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>(), &data);
    logic.handleAction(ActionCreator::RESET_WIN_PRESENTATION_DONE, nullptr, nullptr);
    logic.destroy();
}

TEST(HalvaneLogicCreatorTest, ANewGameStartRunsTheLibrarysLogicsWithTheJokerFlagCleared) {
    // Put in place before any logic is made, since the state logic counts time from its making on.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    leaveAJokerRoundRunning();
    // Without this check the later expectation would also pass if the flag had never been raised.
    ASSERT_TRUE(WinAnimationLogic::isJokerRoundWin());
    const auto actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
    const auto logics = online::mvc::client::logic::LogicFactory::create(actions);
    // The logic factory is made from the actions, so the link back can only be set afterwards.
    actions->setLogicFactory(logics);
    ActionCreator(actions).configureActions();
    LogicCreator(logics).defineLogics();
    EXPECT_FALSE(WinAnimationLogic::isJokerRoundWin());
    // The cast gives null for a missing logic as well as for one of another class, so either fails
    // here.
    EXPECT_NE(std::dynamic_pointer_cast<WinAnimationLogic>(
                  logics->getLogicInstance(LogicCreator::WIN_ANIMATION_LOGIC_ID)),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameStateLogic>(
                  logics->getLogicInstance(LogicCreator::GAME_STATE_LOGIC_ID)),
              nullptr);
    logics->destroy();
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

} // namespace
} // namespace halvanelib
