/*
 * Drives the game state logic with a configuration and bet changes, and checks that each one
 * raises the new bet and then a pay table scaled to it. The fixture's rig records the actions the
 * logic raises, and the tests read their ids and models back from it. A separate test builds the
 * action and logic registries by hand and checks which classes fill the role slots.
 */
#include "games/quellorylib/ViewRigSupport.h"
#include "games/quintellib/WinChainSupport.h"

#include "games/dravosklib/action/ActionCreator.h"
#include "games/dravosklib/logic/GameStateLogic.h"
#include "games/dravosklib/logic/LogicCreator.h"
#include "games/dravosklib/logic/WinAnimationLogic.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/models/CommonWinTable.h"

#include <gtest/gtest.h>

namespace dravosklib::logic {
namespace {

namespace slotModels = games::slot::common::logic::imp::models;
using action::ActionCreator;
using games::slot::common::actions::SlotCommonActionsCreator;

// A base configuration with three bets and payline wins of 4 (id 0) and 10 (id 2) times the bet.
std::shared_ptr<slotModels::SlotCommonConfigModel> baseConfig() {
    auto config = quintellib::testing::config();
    config->NumberOfReels = 0;
    config->ListOfPaylines.reset();
    config->GameId = "Base";
    config->PossibleBets = std::make_shared<std::vector<double>>(std::vector<double>{1, 2, 5});
    config->ListOfWinCombos = std::make_shared<slotModels::SlotCommonWinComboList>();
    // The symbol id is the index into the pay table. With no combination for symbol 1, the table
    // at bet 1 reads 4, 0, 10.
    for (const auto& [symbol, multiplier] : {std::pair<const char*, double>{"0", 4}, {"2", 10}}) {
        auto combo = std::make_shared<slotModels::SlotCommonWinComboModel>();
        combo->winComboId = std::string("line") + symbol;
        combo->winComboType = "Payline";
        combo->multiplier = multiplier;
        // Three equal triggers make the combination three of a kind.
        for (int k = 0; k < 3; ++k) {
            auto trigger = std::make_shared<slotModels::SlotCommonSymbolModel>();
            trigger->Id = symbol;
            combo->winComboTrigger.push_back(trigger);
        }
        config->ListOfWinCombos->push_back(combo);
    }
    return config;
}

class DravoskGameStateLogicTest : public ::testing::Test {
protected:
    // The state logic counts the minutes played from its making on.
    platform::loop::ManualScheduler scheduler;
    // Members are built in the order they are declared, so the scheduler is already current when
    // the logic below is made. The destructor body destroys the logic while the rig and the
    // scheduler still exist.
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    ~DravoskGameStateLogicTest() override { logic.destroy(); }

    // Searches from the newest action back, so a table from an earlier bet is never returned. With
    // no table heard the result is empty, which matches none of the expected tables.
    std::vector<double> lastTable() const {
        for (auto it = rig.heard().rbegin(); it != rig.heard().rend(); ++it) {
            if (const auto table = std::dynamic_pointer_cast<common::models::CommonWinTable>(it->model)) {
                return table->symbolWins;
            }
        }
        return {};
    }

    // The game state action is listened to as well, so that the exact id lists in the test fail if
    // a bet change raises it.
    quellorylib::testing::ViewRig rig{
        [](const auto& actions) { ActionCreator(actions).configureActions(); },
        {ActionCreator::SET_BET_ACTION, ActionCreator::SET_WINTABLE, ActionCreator::SET_GAME_STATE_ACTION}};
    GameStateLogic logic{rig.logics()};
};

TEST_F(DravoskGameStateLogicTest, EveryBetSettingIsFollowedByThePayTableOfTheNewBetAndNoGameState) {
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, baseConfig(), nullptr);
    EXPECT_EQ(rig.ids(),
              (std::vector<std::string>{ActionCreator::SET_BET_ACTION, ActionCreator::SET_WINTABLE}));
    EXPECT_EQ(lastTable(), (std::vector<double>{4, 0, 10}));
    struct Step {
        const std::string* action;
        std::vector<double> table;
    };
    // The bet goes from 1 to 2, to 5 and back to 2, so the multipliers 4 and 10 give 8 and 20,
    // then 20 and 50, then 8 and 20 again.
    for (const Step& step : {Step{&SlotCommonActionsCreator::BET_UP_ACTION, {8, 0, 20}},
                             Step{&SlotCommonActionsCreator::BET_UP_ACTION, {20, 0, 50}},
                             Step{&SlotCommonActionsCreator::BET_DOWN_ACTION, {8, 0, 20}}}) {
        // Drops what was heard so far, so the id list below holds this step's actions alone.
        rig.take();
        // A bet step brings no model or data, so the logic must work from the configuration it was
        // given at the start.
        logic.handleAction(*step.action, nullptr, nullptr);
        EXPECT_EQ(rig.ids(),
                  (std::vector<std::string>{ActionCreator::SET_BET_ACTION, ActionCreator::SET_WINTABLE}));
        EXPECT_EQ(lastTable(), step.table);
    }
}

TEST(DravoskLogicCreatorTest, TheRegistryPutsTheLibrarysLogicsInTheirRoleSlots) {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    const auto actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
    const auto logics = online::mvc::client::logic::LogicFactory::create(actions);
    // The two factories refer to each other: the logic factory is made from the actions, and the
    // actions get it back here before anything is registered.
    actions->setLogicFactory(logics);
    ActionCreator(actions).configureActions();
    LogicCreator(logics).defineLogics();
    EXPECT_NE(std::dynamic_pointer_cast<WinAnimationLogic>(
                  logics->getLogicInstance(LogicCreator::WIN_ANIMATION_LOGIC_ID)),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameStateLogic>(
                  logics->getLogicInstance(LogicCreator::GAME_STATE_LOGIC_ID)),
              nullptr);
    for (const auto& action : ActionCreator::gameActions()) {
        EXPECT_NE(actions->getAction(*action.id), nullptr) << *action.id;
    }
    logics->destroy();
    // The class slots are reset through a static call and do not belong to the factories above, so
    // this test clears them itself.
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

} // namespace
} // namespace dravosklib::logic
