/*
 * Wires the action and logic factories together as a game would, then asks the registry for two
 * logics and checks their concrete classes. The two factories refer to each other, so the logic
 * factory is made from the actions first and handed back to them before anything is registered.
 */
#include "games/quintel/LogicCreator.h"
#include "games/quintel/WinAnimationLogic.h"
#include "games/quintellib/ActionCreator.h"
#include "games/quintellib/GameStateLogic.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

namespace quintel {
namespace {

TEST(LogicCreatorTest, TheRegistryRunsTheGamesWinChainAndTheLibrarysStateLogic) {
    platform::loop::ManualScheduler scheduler;
    // Declared after the scheduler it refers to, so it is destroyed first.
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    const auto actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
    const auto logics = online::mvc::client::logic::LogicFactory::create(actions);
    actions->setLogicFactory(logics);
    quintellib::ActionCreator(actions).configureActions();
    LogicCreator(logics).defineLogics();
    EXPECT_NE(std::dynamic_pointer_cast<WinAnimationLogic>(
                  logics->getLogicInstance(LogicCreator::WIN_ANIMATION_LOGIC_ID)),
              nullptr)
        << "the game's chain, which names the bonus line, not the library's";
    EXPECT_NE(std::dynamic_pointer_cast<quintellib::GameStateLogic>(
                  logics->getLogicInstance(LogicCreator::GAME_STATE_LOGIC_ID)),
              nullptr);
    // The checks above are EXPECTs, so a failed one still reaches this cleanup; the class slots
    // are shared state that would otherwise carry over into later tests.
    logics->destroy();
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

} // namespace
} // namespace quintel
